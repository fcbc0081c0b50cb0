#include "account/panels/ticket_manager.h"

#include "core/checks.h"
#include "core/history_date.h"

namespace routes {

constexpr Route getticket = WebRoute("/api/User/getTickets");
constexpr Route createticket = WebRoute("/api/User/createTicket");

}  // namespace routes

namespace {

struct Ticket {
    QString description;
    QString status;
    QString category;
    QString added_date;
};
BOOST_DESCRIBE_STRUCT(Ticket, (), (description, status, category, added_date))

struct TicketRootObject {
    std::vector<Ticket> tickets;
};
BOOST_DESCRIBE_STRUCT(TicketRootObject, (), (tickets))

QString NameOf(const QString& code, const QStringList& names, int firstCode) {
    for (int i = 0; i < names.size(); ++i) {
        if (code == QString::number(firstCode + i)) return names[i];
    }
    return "Unknown";
}

}  // namespace

void TicketManager::OnShown() {
    description = "";
    screenshot.Clear();
    LoadList();
}

void TicketManager::LoadList() {
    creating = false;
    list.Load(FetchTickets(), "Failed to fetch tickets: ");
}

Task<RecordRows> TicketManager::FetchTickets() {
    const auto reply = co_await Ask<TicketRootObject>(routes::getticket);
    co_return NumberedRows(reply.tickets, [this](const Ticket& ticket, const QString& number) {
        return RecordRow{
            {number, ticket.description, NameOf(ticket.status, {"Pending", "Processing", "Resolved"}, 0),
             NameOf(ticket.category, categories(), 1),
             HistoryDate(ticket.added_date).value_or("Invalid Date")},
            ticket.status == "2" ? row_tint::kGood : row_tint::kWaiting};
    });
}

void TicketManager::GenerateTicket() {
    const std::initializer_list<Check> checks{
        {description().trimmed().isEmpty(), "Please Enter Description and Screenshot"},
        {screenshot.Upload().isEmpty(), "Please upload Screenshot"},
        {category() < 0 || category() >= categories().size(), "Invalid Category"},
    };
    if (Pass(app.common, checks)) Start(CreateTicket());
}

Routine TicketManager::CreateTicket() try {
    const Fields form{
        {"description", description()},
        {"category", QString::number(category() + 1)},
        {"img", screenshot.Upload()},
    };
    const auto reply = co_await Ask<messageprint>(routes::createticket, form);
    ShowToast(reply.message);
    LoadList();
} catch (const Failure& failure) {
    LogDebug(QString("Failed to create ticket: ") + failure.what());
}
