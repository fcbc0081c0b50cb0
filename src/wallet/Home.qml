import QtQuick
import Vantorell.Wallet
import "../account/lobby"

HomePage {
    id: home

    required property WalletHome controller

    lobby: controller.lobby
    onAddCash: controller.payment.Open()
    onWithdraw: controller.withdrawal.Open()
    onHistory: controller.history.Open()
    onStatement: controller.statement.Open()

    AddCashPopup { objectName: "add-cash"; payment: home.controller.payment; onCrypto: home.controller.crypto.Open() }
    PayWayPopup { objectName: "ways"; payment: home.controller.payment }
    ManualUpiPopup { objectName: "manual"; report: home.controller.payment.manual }
    UsdtPopup { objectName: "usdt"; report: home.controller.payment.usdt }
    UsdtHistoryPopup { objectName: "usdt-history"; report: home.controller.payment.usdt }
    CryptoPopup { objectName: "crypto"; order: home.controller.crypto }
    WithdrawPopup { objectName: "withdraw"; manager: home.controller.withdrawal; onPayoutDetails: home.lobby.payout.Open() }
    StatementPopup { manager: home.controller.statement }
    HistoryPopup { objectName: "history"; manager: home.controller.history }
}
