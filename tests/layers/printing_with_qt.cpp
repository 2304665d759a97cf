// Must not compile with the include path of the printing library: Qt is
// not on it.
#include "printing/sheet_print.h"
#include <QString>
