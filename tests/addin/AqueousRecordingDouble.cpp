// A double of the four aqueous-mixture libraries: every function under its
// library name and parameters records what it was called with and answers
// with Reply (or with FailWith as its message).
#include "AqueousRecordingDouble.h"

#include "AqueousFamilies.h"
#include "KX_Export.h"
#include "KX_Utils.h"

namespace kx::test {

LibraryCall LastCall;
int Calls = 0;
double Reply = 7.5;
std::string FailWith;

namespace {

double Record(const char* Function, std::vector<double> Numbers, std::vector<const KX_ShortString*> Fractions,
              KX_ShortString* ErrorMsg, std::int32_t MaxLen, std::int32_t* ErrorCode)
{
    ++Calls;
    LastCall.function = Function;
    LastCall.numbers = std::move(Numbers);
    LastCall.fractions.clear();
    for (const KX_ShortString* f : Fractions) LastCall.fractions.emplace_back(ToStringView(*f));
    LastCall.maxLen = MaxLen;
    CopyToShortString(ErrorMsg, FailWith, MaxLen);
    *ErrorCode = FailWith.empty() ? 0 : 1;
    return Reply;
}

}  // namespace
}  // namespace kx::test

#define KX_AQ_RECORDER(Fam, Code, Type, Library, ...)                                                   \
    KX_EXPORT KX_AQ_LIBRARY_FUNCTION(KX_##Fam##_##Code##_, Library)                                     \
    {                                                                                                   \
        return kx::test::Record("KX_" #Fam "_" #Code "_", {KX_AQ_NUMBERS_##Library},                    \
                                {KX_AQ_FRACTIONS_##Library}, ErrorMsg, MaxLen, ErrorCode);               \
    }
#define KX_AQ_RECORDERS(Fam, Rows) Rows(KX_AQ_RECORDER, Fam)
KX_AQ_FAMILIES(KX_AQ_RECORDERS)
