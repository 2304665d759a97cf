// Compiles with the include path of the printing library alone: what its
// headers need is there.
#include "printing/sheet_print.h"
#include "printing/trace.h"
#include "problems/categories.h"
