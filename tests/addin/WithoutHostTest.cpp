// With no MdCallBack12 in the process every host call of the add-in fails
// (code 32) and the add-in answers all the same; once a host library is
// loaded, the next call finds the callback and succeeds.
#include "xlConstants.h"
#include "xlOper12.h"

#include "FunctionCount.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

namespace {

std::string Text(const xlOper12* cell)
{
    std::string s;
    if (cell->xltype != kx::xl::xltypeStr) return s;
    for (int i = 1; i <= cell->val.str[0]; ++i) s.push_back(static_cast<char>(cell->val.str[i]));
    return s;
}

TEST(AddInWithoutHost, HostCallsFailUntilAHostAppears)
{
    ASSERT_EQ(dlsym(RTLD_DEFAULT, "MdCallBack12"), nullptr) << "this test needs a process without a host";
    void* addin = dlopen(KX_ADDIN_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(addin, nullptr) << dlerror();
    auto open = reinterpret_cast<std::int32_t (*)()>(dlsym(addin, "xlAutoOpen"));
    auto close = reinterpret_cast<std::int32_t (*)()>(dlsym(addin, "xlAutoClose"));
    auto count = reinterpret_cast<xlOper12* (*)()>(dlsym(addin, "KX_Function_Count"));
    auto npv = reinterpret_cast<xlOper12* (*)(xlOper12*, double, double)>(dlsym(addin, "KX_ECO_NPV"));
    ASSERT_TRUE(open && close && count && npv);

    // Registration fails silently; the list is filled all the same.
    EXPECT_EQ(open(), 1);
    EXPECT_EQ(count()->val.num, kx::test::FunctionCount);

    xlOper12 cashFlow{};
    cashFlow.xltype = kx::xl::xltypeNum;
    cashFlow.val.num = 110.0;
    xlOper12 range{};
    range.xltype = kx::xl::xltypeMulti;
    range.val.array = {&cashFlow, 1, 1};
    // The coercion is a host call: it fails, twice.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Text(npv(&range, 100.0, 10.0)), "KX_ECO_NPV; Error during conversion of the 1D-Array range.");

    void* host = dlopen(KX_LATE_HOST_PATH, RTLD_NOW | RTLD_GLOBAL);
    ASSERT_NE(host, nullptr) << dlerror();
    const xlOper12* answer = npv(&range, 100.0, 10.0);
    ASSERT_EQ(answer->xltype, kx::xl::xltypeNum) << Text(answer);
    EXPECT_NEAR(answer->val.num, 0.0, 1e-12);
    EXPECT_EQ(close(), 1);
    dlclose(addin);
}

}  // namespace
