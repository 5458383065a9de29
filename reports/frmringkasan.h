#pragma once

#include <QMainWindow>
#include <memory>
#include <optional>

class BusinessSummary;
class Connection;
class QChartView;
class QComboBox;
class QPageLayout;
class QPlainTextEdit;
class QSpinBox;
class QTabWidget;
class QTableWidget;

// The owner's overview ("Ringkasan Usaha"): for the chosen years a table of
// the months and the year with income, expenses, purchases, net, stays,
// guests, room-nights and occupancy beside the year before; charts of the
// last chosen year beside the year before it; and the recapitulation of one
// month. It prints, previews and saves what its current page shows, and
// exports the tables as a workbook. The window opens its own connection.
class frmringkasan : public QMainWindow
{
    Q_OBJECT

public:
    frmringkasan();
    ~frmringkasan() override;

    // Reads the figures of the chosen years and shows them.
    void TampilData();
    // The recapitulation of the chosen month of the last chosen year, over
    // the stays that checked out in it.
    void RekapBulan();
    // Print, preview and PDF of the current page: the monthly recapitulation
    // as the recapitulation window prints it, else the tables and charts.
    void Cetak();
    void PratinjauCetak();
    void SimpanPdf();
    // One sheet per chosen year.
    void EksporExcel();

    QList<int> years() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Prints the current page on the sheet given (the default printer's, or
    // the one the preview showed last).
    void printOn(const QPageLayout &sheet);
    Connection &connection();
    bool showsRecapitulation() const;
    // Builds the month's recapitulation when the page is still empty; false
    // when there is none.
    bool recapitulationShown();
    // Reads and shows the figures again; null (and told why) when they
    // cannot be read.
    const BusinessSummary *figures();

    std::unique_ptr<Connection> m_connection;
    std::unique_ptr<BusinessSummary> m_summary;
    QSpinBox *m_from;
    QSpinBox *m_to;
    QComboBox *m_month;
    QTabWidget *m_pages;
    QTableWidget *m_table;
    QChartView *m_money;
    QChartView *m_occupancy;
    QPlainTextEdit *m_recap;
};
