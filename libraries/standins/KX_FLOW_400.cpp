/*
 * Defines the flow-metering exports by expanding the header's three lists, so an entry added to a
 * list gets both its declaration and its definition. No input is evaluated.
 */
#include "KX_FLOW_400.h"

#include "KX_Export.h"

// The error code arrives by value and stays unnamed, so nullptr is passed where an address for it
// would go. #Name hands over the export's own name, trailing underscore included.
#define KX_FLOW_DEFINE_NUMBER(Name, ...)                                                             \
    KX_EXPORT double Name(__VA_ARGS__, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t)           \
    {                                                                                                \
        return ::kx::standins::NotPartOfThisSystem(#Name, ErrorMsg, MaxLen, nullptr);                \
    }
// The text carries the message as well.
#define KX_FLOW_DEFINE_TEXT(Name, ...)                                                               \
    KX_EXPORT void Name(KX_ShortString* Text, __VA_ARGS__, KX_ShortString* ErrorMsg, int32_t MaxLen, \
                        int32_t)                                                                     \
    {                                                                                                \
        ::kx::standins::NotPartOfThisSystem(#Name, ErrorMsg, MaxLen, nullptr);                       \
        ::kx::standins::NotPartOfThisSystem(#Name, Text, 255, nullptr);                              \
    }

KX_FLOW_400_NUMBERS(KX_FLOW_DEFINE_NUMBER)
KX_FLOW_400_TEXTS(KX_FLOW_DEFINE_TEXT)
KX_FLOW_400_PROPERTIES(KX_STANDIN_DEFINE)
