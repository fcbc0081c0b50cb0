#pragma once

#include "account/panels/lobby_panel.h"
#include "account/panels/picture_slot.h"
#include "core/record_table.h"

// A payment that the player makes elsewhere, to the QR code shown, and then reports with its reference and a
// screenshot.
class DepositReport : public LobbyPanel {
    Q_OBJECT
    QML_CONTROLLER

    QString galleryTarget_;

    PROPERTY(int, amount)  // In rupees.
    PROPERTY(QImage, qrCodeImage)
    INPUT(QString, utr)
    PIECE(PictureSlot, screenshot, app, galleryTarget_)
    PROPERTY(bool, sending)

public:
    DepositReport(Services& services, QString galleryTarget)
        : LobbyPanel(services), galleryTarget_(std::move(galleryTarget)) {}

    Q_INVOKABLE void SubmitReport();

protected:
    virtual Routine Report() = 0;
    Routine DownloadQR(QString qr_image);

    RoutineGroup qrFetch_;

private:
    Routine ReportOnce();
};

class ManualUpi : public DepositReport {
    Q_OBJECT
    QML_CONTROLLER

public:
    explicit ManualUpi(Services& services) : DepositReport(services, "manual_ss") {}

    // Opens once the server has named its QR code.
    Q_INVOKABLE void OpenManual() { qrFetch_.Restart(QR_API()); }
    void Reset();

private:
    Routine QR_API();
    Routine Report() override;
};

class USDTManual : public DepositReport {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(QString, address)
    PROPERTY(QString, amountText)  // Empty while no rate is stored.
    PIECE(PopUpUtil, historypanel, app.clock)
    PIECE(RecordTable, history)

public:
    explicit USDTManual(Services& services) : DepositReport(services, "usdt_screenshort") {}

    Q_INVOKABLE void CopyToClipboard();
    Q_INVOKABLE void purchaehistorybutton() { history.Load(API_PurchaseHistory()); }

private:
    void OnShown() override;
    Routine API_GETQR();
    Routine Report() override;
    Task<RecordRows> API_PurchaseHistory();
};
