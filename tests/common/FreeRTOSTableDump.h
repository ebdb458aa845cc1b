#pragma once

#include <QStringList>

class FreeRTOSTablePage;

// What a FreeRTOS object page shows: the column captions and tips, every cell's text, state,
// colour and tip (a choice cell's items and current one), the Add and Delete buttons and, on
// the heap-usage page, the rows of its list. Asking for it builds the page's widgets.
QStringList FreeRTOSTableDump(FreeRTOSTablePage *page);
