/*
 * Lists the libxlsxwriter functions once in a macro and hands that list to the on-demand loader,
 * through which callers obtain them at run time.
 */
#pragma once

#include "services/OnDemandLibrary.h"

#include <xlsxwriter.h>

// The libxlsxwriter functions the Excel pin list calls, from the library opened on first use.
#define FORGE_XLSX_FUNCTIONS(X)                                                                          \
    X(workbook_new) X(workbook_add_worksheet) X(workbook_add_format) X(workbook_close) X(format_set_align) \
    X(format_set_border) X(format_set_bg_color) X(format_set_text_wrap) X(format_set_bold)                \
    X(format_set_font_size) X(worksheet_set_column) X(worksheet_merge_range) X(worksheet_set_row)         \
    X(worksheet_write_string) X(worksheet_write_number)

// A further library function has to be added to the list above before it can be called through
// this struct.
struct XlsxLibrary
{
    static const char *const Soname;
    FORGE_ON_DEMAND_FUNCTIONS(FORGE_XLSX_FUNCTIONS)

    static const XlsxLibrary *Get(QString *error = nullptr) { return OnDemandFunctions<XlsxLibrary>(error); }
};
