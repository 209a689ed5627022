/*
 * Turns the seawater function list into definitions that all refuse.
 */
#include "KX_SW_EOS_400.h"

#include "KX_Export.h"

KX_SW_EOS_400_PROPERTIES(KX_STANDIN_DEFINE)
