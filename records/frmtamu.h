#pragma once

#include "records/RecordWindow.h"

class ListPicker;

// The guest register: one record per guest in the table Tamu, with the room
// picker setting room and price and the check-in date set on typing.
class frmtamu : public RecordWindow
{
    Q_OBJECT

public:
    explicit frmtamu(QWidget *parent = nullptr);

    SearchSetup searchSetup() override;

    // Shows the guest whose NoID this is, for the room board. Asks the clerk
    // to finish a pending row first; false when the guest is not shown.
    bool TampilTamu(const QString &noId);

protected:
    bool confirmWrite() override;
    void beforeWrite() override;
    void keyPressed(int index) override;
    QWidget *focusTarget(int index) const override;

private:
    void roomChosen();

    ListPicker *m_rooms;
};
