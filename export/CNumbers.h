#pragma once

#include <QtGlobal>
#include <locale.h>

// The library writes numbers with the C library's printf, which follows the
// process's locale: under id_ID "18750.25" would come out as "18750,25", a
// number no spreadsheet reads. While one lives, the thread that writes the
// workbook formats numbers the C way.
class CNumbers
{
public:
    CNumbers();
    ~CNumbers();
    CNumbers(const CNumbers &) = delete;
    CNumbers &operator=(const CNumbers &) = delete;

private:
#if defined(Q_OS_UNIX)
    locale_t m_c = nullptr;
    locale_t m_previous = nullptr;
#endif
};
