/*
 * Swaps this thread's locale for a copy with C number formatting, and restores the previous one on
 * destruction.
 */
#include "export/CNumbers.h"

CNumbers::CNumbers()
{
#if defined(Q_OS_UNIX)
    m_c = newlocale(LC_NUMERIC_MASK, "C", duplocale(uselocale(nullptr)));
    if (m_c)
        m_previous = uselocale(m_c);
#endif
}

CNumbers::~CNumbers()
{
#if defined(Q_OS_UNIX)
    if (m_c) {
        uselocale(m_previous);
        freelocale(m_c);
    }
#endif
}
