# A room is one folder of src/ and one library. It sees its own headers and those of the rooms that it USES,
# and no others, so an include that points up or across does not compile.

add_library(vantorell_base INTERFACE)
target_link_libraries(vantorell_base INTERFACE Qt6::Quick Boost::headers nlohmann_json::nlohmann_json)
target_compile_definitions(vantorell_base INTERFACE QT_NO_KEYWORDS)
target_compile_options(vantorell_base INTERFACE
    -Wall -Wextra -Wshadow -Werror -Wno-missing-designated-field-initializers -Wno-missing-field-initializers
    -Wno-deprecated-declarations)  # libstdc++ 12 trips it inside its own stable_sort.

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(vantorell_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(vantorell_precompiled PRIVATE vantorell_base)
target_precompile_headers(vantorell_precompiled PRIVATE
    <algorithm> <array> <chrono> <coroutine> <functional> <map> <memory> <optional> <random> <ranges> <span> <vector>
    <QAbstractListModel> <QColor> <QDateTime> <QEasingCurve> <QImage> <QPointer> <QQuickItem> <QUrl>
    <QtQml/qqml.h> <QtQml/qqmlprivate.h> <boost/describe.hpp> <boost/mp11.hpp> <nlohmann/json.hpp>)

# vantorell_room(<target> MODULE <QML module> USES <rooms and libraries>...
#                [FOLDERS <subfolders>...] [QML <files compiled into the app>...])
# Takes every source of the current folder and of FOLDERS.
function(vantorell_room target)
    cmake_parse_arguments(ROOM "" "MODULE" "USES;FOLDERS;QML" ${ARGN})

    set(sources "")
    foreach(folder . ${ROOM_FOLDERS})
        file(GLOB found CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
        list(APPEND sources ${found})
        list(APPEND own_folders ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    endforeach()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    add_library(${target} STATIC ${sources})
    # moc does not notice by itself that the list of headers has changed.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    target_link_libraries(${target} PUBLIC vantorell_base ${ROOM_USES})
    target_precompile_headers(${target} REUSE_FROM vantorell_precompiled)

    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    set(door ${PROJECT_BINARY_DIR}/include/${target})
    get_filename_component(parent ${door}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${door}/${path} SYMBOLIC)
    # The generated QML registration includes headers by their bare names.
    target_include_directories(${target} PUBLIC ${door} PRIVATE ${own_folders})

    set(modules QtQuick)
    foreach(used ${ROOM_USES})
        get_property(theirs GLOBAL PROPERTY VANTORELL_MODULES_OF_${used})
        list(APPEND modules ${theirs})
    endforeach()
    list(REMOVE_DUPLICATES modules)
    set_property(GLOBAL PROPERTY VANTORELL_MODULES_OF_${target} ${modules} ${ROOM_MODULE})

    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(${target} URI ${ROOM_MODULE} VERSION 1.0 RESOURCE_PREFIX /qt/qml NO_PLUGIN NO_LINT
        DEPENDENCIES ${modules} QML_FILES ${ROOM_QML})
    set_property(GLOBAL APPEND PROPERTY VANTORELL_ROOMS ${target})
endfunction()

# The QML files of the current folder, as vantorell_room takes them.
function(vantorell_qml_here variable)
    file(GLOB files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

# Links every room into a program. Whole, because scenes and QML types register themselves and nothing
# refers to them by name.
function(vantorell_link_rooms target)
    get_property(rooms GLOBAL PROPERTY VANTORELL_ROOMS)
    target_link_libraries(${target} PRIVATE ${rooms})
    list(JOIN rooms "," names)
    set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,${names}")
    # The precompiled header is position-independent library code, and every user of it has to match.
    set_property(TARGET ${target} PROPERTY POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${target} PRIVATE -fPIC)
    target_precompile_headers(${target} REUSE_FROM vantorell_precompiled)
endfunction()
