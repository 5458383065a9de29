#pragma once

#include "board/RoomBoard.h"
#include "platform/PrintedText.h"

#include <QFutureWatcher>
#include <QList>
#include <QWidget>
#include <optional>

class QLabel;
class QPageLayout;
class QPushButton;
class QTimer;
class RoomTile;

// The room board: the twenty rooms as tiles in two rows by type, free or
// occupied, the guests in rooms outside the list, and the day's counts.
// It reads the books when it is shown, when asked to (a record window
// saved or deleted), and every 30 seconds while it is visible; the reading
// runs beside the window, which stays usable meanwhile. From a tile the
// clerk checks a guest out or opens the guest register on the guest, and
// the board prints tonight's guest list.
class frmkamar : public QWidget
{
    Q_OBJECT

public:
    explicit frmkamar(QWidget *parent = nullptr);
    ~frmkamar() override;

    // Reads the books again; a reading asked for while one runs follows it.
    void Baca();
    // The transaction window in Adding on the chosen tile's guest.
    void CheckOut();
    // The guest register on the chosen tile's guest.
    void DataTamu();
    // The guest list on the default printer, as a preview, or as a PDF.
    void CetakDaftarTamu();
    void PratinjauCetak();
    void SimpanPdf();

    const RoomBoard &board() const { return m_board; }
    RoomTile *tile(int index) const { return m_tiles.value(index); }
    // The chosen tile's index, -1 when none is chosen.
    int chosenTile() const { return m_chosen; }
    void choose(int index);
    // From the start of a reading until it is on the board.
    bool isReading() const { return m_reading; }

    static constexpr int refreshSeconds = 30;

signals:
    // A reading of the books is on the board (or its failure is told).
    void boardRead();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct Outcome
    {
        RoomBoard board;
        QString error;
    };

    void readDone();
    void showBoard();
    void updateButtons();
    // The chosen tile's guest; in a room held twice the clerk picks one.
    std::optional<HouseGuests::Guest> chosenGuest();
    // Tonight's guest list as it is printed.
    PrintedText guestList() const;
    // Prints the list on the sheet given (the default printer's, or the one
    // the preview showed last).
    void printOn(const QPageLayout &sheet);
    QPushButton *addButton(const QString &name, const QString &caption);

    RoomBoard m_board;
    bool m_read = false;
    bool m_reading = false;
    bool m_again = false;
    int m_chosen = -1;
    QFutureWatcher<Outcome> m_watcher;
    QTimer *m_timer;
    QList<RoomTile *> m_tiles;
    QLabel *m_heading;
    QLabel *m_strays;
    QLabel *m_counts;
    QLabel *m_status;
    QWidget *m_buttons;
};
