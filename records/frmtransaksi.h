#pragma once

#include "records/Receipt.h"
#include "records/RecordWindow.h"

class DataNavigator;
class QPushButton;

// The lodging transactions: one record per stay in the table Transaksi. The
// guest navigator steps through the guests of Tamu; every key press copies
// the current guest into the transaction and recomputes the stay.
class frmtransaksi : public RecordWindow
{
    Q_OBJECT

public:
    explicit frmtransaksi(QWidget *parent = nullptr);

    SearchSetup searchSetup() override;

    DataControl &guestData() { return *m_guests; }
    DataNavigator *guestNavigator() const { return m_navigator; }
    QLineEdit *transferBox(int number) const { return m_transfer.value(number - 1); }

    // Starts the stay of the guest whose NoID this is, for the room board's
    // check-out: Tambah with the guest navigator on that guest, the stay
    // computed once and the focus in "Jumlah Orang". Asks the clerk to
    // finish a pending row first; false when no stay was started.
    bool CatatKeluar(const QString &noId);

    // Prints the receipt of the current stay.
    void Cetak();
    // Saves the same receipt as a PDF.
    void SimpanPdf();

protected:
    void extraTambah() override;
    void extraEdit() override;
    void beforeWrite() override;
    void keyPressed(int index) override;
    void focusArrived(int index) override;

private:
    Receipt::Texts receiptTexts() const;
    // Copies the guest column into the stay's own copy, where allowed.
    void copyGuest();
    // The guest navigator goes to the current stay's own guest; when that
    // guest is gone, the guest column shows the stay's own copy.
    void followGuest();
    // Whether the guest column may be copied into the stay: into a new stay
    // the guest shown, into a saved one only its own guest.
    bool mayCopyGuest();

    DataControl *m_guests;
    DataNavigator *m_navigator;
    QList<QLineEdit *> m_transfer; // Text1 to Text9
};
