// The exported functions of the natural-gas library.
#include "KX_Export.h"
#include "KX_NG_ISO1_400.h"
