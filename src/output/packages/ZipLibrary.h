#pragma once

#include "services/OnDemandLibrary.h"

#include <zip.h>

// The libzip functions the pack reader calls, from the library opened on first use.
#define FORGE_ZIP_FUNCTIONS(X)                                                                           \
    X(zip_open) X(zip_discard) X(zip_get_num_entries) X(zip_get_name) X(zip_file_get_external_attributes) \
    X(zip_stat_init) X(zip_stat_index) X(zip_fopen_index) X(zip_fread) X(zip_fclose) X(zip_file_get_error) \
        X(zip_error_code_zip)

struct ZipLibrary
{
    static const char *const Soname;
    FORGE_ON_DEMAND_FUNCTIONS(FORGE_ZIP_FUNCTIONS)

    static const ZipLibrary *Get(QString *error = nullptr) { return OnDemandFunctions<ZipLibrary>(error); }
};
