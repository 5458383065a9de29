/*
 * Wires the record window's four search buttons to a single RecordSearch that is built only at the
 * first press, from the setup the window gives at that moment. The two searches that move the
 * record first ask the window whether the current record may change. The search finds its result
 * window by name through the registry and greys out the window's own find-first button.
 */
#include "search/SearchBar.h"

#include "platform/WindowRegistry.h"
#include "search/RecordSearch.h"
#include "search/SearchResultView.h"

#include <QPointer>
#include <QPushButton>

SearchBar::SearchBar(QWidget *window, SetupSource setup, MayMove mayMove)
    : QObject(window), m_setup(std::move(setup)), m_mayMove(std::move(mayMove))
{
    // Each button is looked up by object name when the bar is built, so the window must already
    // hold all four; each slot reaches the search through search(), which builds it on demand.
    const auto connectButton = [this, window](const char *name, void (RecordSearch::*operation)(), bool moves) {
        connect(window->findChild<QPushButton *>(QLatin1String(name)), &QPushButton::clicked, this,
                [this, operation, moves] {
                    if (moves && !m_mayMove())
                        return;
                    (search().*operation)();
                });
    };
    connectButton("cmdFindFirst", &RecordSearch::findFirst, true);
    connectButton("cmdFindNext", &RecordSearch::findNext, true);
    connectButton("cmdClearSearch", &RecordSearch::clearSearch, false);
    connectButton("cmdView", &RecordSearch::showResults, false);
}

RecordSearch &SearchBar::search()
{
    if (m_search)
        return *m_search;
    // The setup is read only once, so later changes to the window's setup do not reach a search
    // that already exists.
    const Setup setup = m_setup();
    QList<RecordSearch::Box> boxes;
    for (const auto &[index, field] : setup.boxes)
        boxes.append({index, field});
    // The button is held weakly, so the enable callback does nothing once the button is gone.
    QPointer<QPushButton> findFirst = parent()->findChild<QPushButton *>(QStringLiteral("cmdFindFirst"));
    const QString resultWindow = setup.resultWindow;
    m_search = new RecordSearch(
        *setup.records, boxes,
        [resultWindow] { return dynamic_cast<SearchResultView *>(WindowRegistry::instance().window(resultWindow)); },
        [findFirst](bool enabled) {
            if (findFirst)
                findFirst->setEnabled(enabled);
        },
        this);
    return *m_search;
}
