#pragma once

#include "board/RoomBoard.h"

#include <QFrame>

class QLabel;

// One room on the board: its code, "KOSONG" or "ISI", and for an occupied
// room each guest's name, check-in day, nights so far and price x nights.
// Free and occupied differ in lightness as well as hue, and in words; a
// room held twice and a stay past its time say so in words too. The tile
// takes the focus; a click or the focus chooses it, Enter or a double
// click acts on it.
class RoomTile : public QFrame
{
    Q_OBJECT

public:
    explicit RoomTile(QWidget *parent = nullptr);

    void setTile(const RoomBoard::Tile &tile);
    const RoomBoard::Tile &tile() const { return m_tile; }
    // The words the tile shows.
    QString text() const;

    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }

    // The lines of a tile, for the board's words.
    static QString tileText(const RoomBoard::Tile &tile);

signals:
    void chosen();
    void activated();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void restyle();

    RoomBoard::Tile m_tile;
    QLabel *m_label;
    bool m_selected = false;
};
