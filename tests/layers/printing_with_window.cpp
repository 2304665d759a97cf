// Must not compile with the include path of the printing library: the rooms
// above it are not on it.
#include "printing/sheet_print.h"
#include "window/Unit1.h"
