#pragma once

#include <QObject>
#include <concepts>
#include <functional>
#include <utility>

#include <QtQml/qqmlregistration.h>

// A value that tells QML when it changes. Read it with `name()`, set it with `name = value`.
template <class T>
class Property {
public:
    explicit Property(std::function<void()> changed, T initial = {})
        : changed_(std::move(changed)), value_(std::move(initial)) {}
    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;

    const T& operator()() const { return value_; }
    // The setter's shape that moc calls.
    void operator()(T value) { *this = std::move(value); }

    Property& operator=(T value) {
        if constexpr (std::equality_comparable<T>) {
            if (value == value_) return *this;
        }
        value_ = std::move(value);
        changed_();
        return *this;
    }

private:
    std::function<void()> changed_;
    T value_;
};

// One line for each thing that a controller shows. They go at the top of the class, like Q_PROPERTY, and
// leave the access public.
//   PROPERTY(Type, name, initial...)   a value that QML reads
//   INPUT(Type, name, initial...)      a value that QML also writes
//   PIECE(Type, name, arguments...)    a member object
// clang-format off
#define PROPERTY(Type, name, ...)                        \
    Q_PROPERTY(Type name READ name NOTIFY name##Changed) \
    VANTORELL_NOTIFYING(Type, name, __VA_ARGS__)

#define INPUT(Type, name, ...)                                      \
    Q_PROPERTY(Type name READ name WRITE name NOTIFY name##Changed) \
    VANTORELL_NOTIFYING(Type, name, __VA_ARGS__)

#define PIECE(Type, name, ...)                         \
    Q_PROPERTY(Type* name READ name##Pointer CONSTANT) \
public:                                                \
    VANTORELL_NOT_FOR_MOC(Type name{__VA_ARGS__}; Type* name##Pointer() { return &name; })

#define VANTORELL_NOTIFYING(Type, name, ...) \
public:                                      \
    Q_SIGNAL void name##Changed();           \
    VANTORELL_NOT_FOR_MOC(Property<Type> name{[this] { Q_EMIT name##Changed(); }, __VA_ARGS__};)
// clang-format on

#ifdef Q_MOC_RUN
#define VANTORELL_NOT_FOR_MOC(...)
#else
#define VANTORELL_NOT_FOR_MOC(...) __VA_ARGS__
#endif

// A class that QML can name as a property's type but never creates.
#define QML_CONTROLLER \
    QML_ELEMENT        \
    QML_UNCREATABLE("Controllers are made in C++")
