// The file names of the libraries opened on first use, as the build found them.
#include "output/packages/ZipLibrary.h"
#include "output/report/XlsxLibrary.h"

const char *const ZipLibrary::Soname = FORGE_LIBZIP_SONAME;
const char *const XlsxLibrary::Soname = FORGE_XLSXWRITER_SONAME;
