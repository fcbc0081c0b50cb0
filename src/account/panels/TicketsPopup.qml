pragma ComponentBehavior: Bound
import QtQuick
import Vantorell.Account
import Vantorell.Ui

PopupFrame {
    id: frame

    required property TicketManager manager

    popup: manager.popup
    title: "Support"
    panelWidth: 1000
    panelHeight: 620

    TabbedPages {
        titles: ["My Tickets", "New Ticket"]
        current: frame.manager.creating ? 1 : 0
        onPicked: index => frame.manager.creating = index === 1

        Component {
            RecordList {
                table: frame.manager.list
                titles: ["No.", "Description", "Status", "Category", "Date"]
                weights: [1, 7, 2.3, 2.2, 2]
                tinted: 2
                emptyText: "You have no tickets"
                emptyIcon: "headset-fill"
            }
        }
        Component {
            PictureForm {
                slot: frame.manager.screenshot
                prompt: "Screenshot of the problem"
                action: "Send Ticket"
                onSubmitted: frame.manager.GenerateTicket()

                Caption { text: "What is it about?" }
                Tabs {
                    objectName: "category"
                    width: parent.width
                    titles: [...frame.manager.categories]
                    current: frame.manager.category
                    onPicked: index => frame.manager.category = index
                }
                Caption { text: "What happened?" }
                FormField {
                    objectName: "description"
                    icon: "pencil-simple-fill"
                    placeholder: "Describe the problem"
                    value: frame.manager.description
                    onEdited: text => frame.manager.description = text
                    onAccepted: frame.manager.GenerateTicket()
                }
                Note { text: "Our team reads every ticket. You can follow its status under My Tickets." }
            }
        }
    }
}
