// KX_Unit_Conversion as a worksheet calls it: the add-in loaded into our
// host once for the tests of a suite.
#pragma once

#include "SheetHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kx::test {

class UnitConversionCall : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        host_ = std::make_unique<sheet::SheetHost>();
        std::string error;
        ASSERT_TRUE(host_->Load(KX_ADDIN_PATH, error)) << error;
        host_->SetNotifier([](const std::string&) {});
        ASSERT_EQ(host_->AutoOpen(), 1);
    }
    static void TearDownTestSuite()
    {
        host_->AutoClose();
        host_->Unload();
        host_.reset();
    }

    // KX_Unit_Conversion(Value, From, To); texts as the table holds them.
    static sheet::Cell Convert(double Value, const std::string& From, const std::string& To)
    {
        return host_->Call("KX_Unit_Conversion",
                           {sheet::Cell::Number(Value), sheet::Cell::Text(From), sheet::Cell::Text(To)});
    }

private:
    static inline std::unique_ptr<sheet::SheetHost> host_;
};

}  // namespace kx::test
