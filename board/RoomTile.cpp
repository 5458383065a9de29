/*
 * A framed label that shows one tile's lines and colours itself from the tile's state and the
 * selection. setTile stores the tile, refills the words and restyles; setSelected restyles only
 * when the flag changes. Mouse, focus and key events become the chosen and activated signals,
 * which the board listens to.
 */
#include "board/RoomTile.h"

#include "data/TextForms.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QStringList>
#include <QVBoxLayout>

RoomTile::RoomTile(QWidget *parent) : QFrame(parent), m_label(new QLabel(this))
{
    setFocusPolicy(Qt::StrongFocus);
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_label->setTextFormat(Qt::PlainText);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_label);
    setMinimumSize(88, 120);
    // The words wrap to the tile's width; they never widen it.
    m_label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    restyle();
}

QString RoomTile::tileText(const RoomBoard::Tile &tile)
{
    QStringList lines;
    // A free tile shows only its code and KOSONG; a room held by two guests heads its lines with
    // "ISI: 2 TAMU!" and lists both guests.
    if (tile.isFree()) {
        lines << tile.room << QStringLiteral("KOSONG");
        return lines.join(QLatin1Char('\n'));
    }
    lines << tile.room
          << (tile.isDoubled() ? QStringLiteral("ISI: %1 TAMU!").arg(tile.occupants.size()) : QStringLiteral("ISI"));
    const QLocale locale;
    for (const RoomBoard::Occupant &o : tile.occupants) {
        lines << o.guest.nama;
        lines << (o.guest.checkin.isValid() ? TextForms::dateText(o.guest.checkin) : QStringLiteral("Checkin ?"));
        // Shown only when nights is set; the amount is written with the default locale's digit
        // grouping.
        if (o.nights)
            lines << QStringLiteral("%1 malam, %2").arg(*o.nights).arg(locale.toString(o.amount));
        if (o.overdue)
            lines << RoomBoard::overdueText();
    }
    return lines.join(QLatin1Char('\n'));
}

void RoomTile::setTile(const RoomBoard::Tile &tile)
{
    m_tile = tile;
    m_label->setText(tileText(tile));
    // Spaces become underscores, so a room code "A 1" names the tile tile_A_1.
    setObjectName(QStringLiteral("tile_") + QString(tile.room).replace(QLatin1Char(' '), QLatin1Char('_')));
    restyle();
}

QString RoomTile::text() const
{
    return m_label->text();
}

void RoomTile::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    restyle();
}

void RoomTile::restyle()
{
    // Free: white with black words. Occupied: dark blue with white words.
    // Held twice: yellow with black words and a dashed edge. The chosen tile
    // has a thick orange edge.
    QString background = QStringLiteral("#ffffff");
    QString words = QStringLiteral("#000000");
    QString edge = QStringLiteral("solid");
    // Doubled is tested first because a doubled tile is also not free; the selected edge keeps the
    // dashed or solid line of its state.
    if (m_tile.isDoubled()) {
        background = QStringLiteral("#ffe000");
        edge = QStringLiteral("dashed");
    } else if (!m_tile.isFree()) {
        background = QStringLiteral("#00207f");
        words = QStringLiteral("#ffffff");
    }
    const QString border = m_selected ? QStringLiteral("4px %1 #ff7f00").arg(edge)
                                      : QStringLiteral("2px %1 #000000").arg(edge);
    setStyleSheet(QStringLiteral("RoomTile { background: %1; border: %2; } QLabel { color: %3; background: transparent; }")
                      .arg(background, border, words));
    QFont f = m_label->font();
    f.setBold(!m_tile.isFree());
    m_label->setFont(f);
}

void RoomTile::mousePressEvent(QMouseEvent *event)
{
    // Taking the focus emits chosen through focusInEvent as well, so one click may choose twice;
    // choose only sets the same index again.
    setFocus(Qt::MouseFocusReason);
    emit chosen();
    QFrame::mousePressEvent(event);
}

void RoomTile::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Choosing first makes the board act on this tile.
    emit chosen();
    emit activated();
    event->accept();
}

void RoomTile::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit activated();
        event->accept();
        return;
    }
    QFrame::keyPressEvent(event);
}

void RoomTile::focusInEvent(QFocusEvent *event)
{
    emit chosen();
    QFrame::focusInEvent(event);
}
