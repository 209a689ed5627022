#include "KX_Procs_400.h"

#include "KX_Export.h"

// The procedures leave their outputs as the caller set them.
KX_PROCS_400_PROPERTIES(KX_STANDIN_DEFINE)
KX_PROCS_400_PROCEDURES(KX_STANDIN_DEFINE_PROCEDURE)
