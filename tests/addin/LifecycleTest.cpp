// Loading, opening and closing the add-in on our host.
#include "AddInFixture.h"
#include "KelvasheetFunction.h"
#include "xlConstants.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>

namespace kx::test {
namespace {

using sheet::Cell;
using sheet::HostEvent;

// The General, Math and Economics records in registration order, with the
// number of argument-help lines of each; the property families lie between
// General and Math.
const std::vector<std::pair<std::string, std::size_t>> RegistrationOrder = {
    {"KX_Unit_Conversion", 3}, {"KX_Version_Number", 0}, {"KX_Version", 0}, {"KX_Function_Count", 0},
    {"KX_G_IEC", 4}, {"KX_G_ASME", 4}, {"KX_R", 1}, {"KX_NA", 1}, {"KX_e", 1}, {"KX_F", 1}, {"KX_k", 1},
    {"KX_sigma", 1}, {"KX_1D_Interpol", 7}, {"KX_1D_Pol", 4}, {"KX_ECO_NPV", 3}, {"KX_ECO_VIR", 3},
    {"KX_ECO_IRR", 2}};

// Copies the host's events for one host function, in the order they were recorded. Being a copy,
// the result stays valid after ClearEvents, which the closing test relies on.
std::vector<HostEvent> EventsOf(const sheet::SheetHost& host, std::int32_t xlfn)
{
    std::vector<HostEvent> out;
    for (const HostEvent& e : host.Events())
        if (e.xlfn == xlfn) out.push_back(e);
    return out;
}

// Tells the records listed in RegistrationOrder from those of the property families, so that their
// order can be checked without listing every family.
bool IsCoreRecord(const std::string& Procedure)
{
    return std::any_of(RegistrationOrder.begin(), RegistrationOrder.end(),
                       [&](const auto& r) { return r.first == Procedure; });
}

using Lifecycle = AddInTest;

// The total is checked over all records, the order and cell counts only over the core ones. The
// filter keeps the sequence of events, so comparing by position proves the order.
TEST_F(Lifecycle, OpenRegistersEveryRecordInFamilyOrder)
{
    const auto all = EventsOf(host, xl::xlfRegister);
    ASSERT_EQ(all.size(), FunctionCount);
    std::vector<HostEvent> registered;
    std::copy_if(all.begin(), all.end(), std::back_inserter(registered),
                 [](const HostEvent& e) { return IsCoreRecord(e.procedure); });
    ASSERT_EQ(registered.size(), RegistrationOrder.size());
    for (std::size_t i = 0; i < registered.size(); ++i) {
        EXPECT_EQ(registered[i].procedure, RegistrationOrder[i].first);
        // A registration sends 10 fixed cells and one for each argument-help line: 10 for
        // KX_Version, 17 for KX_1D_Interpol with its 7 lines.
        EXPECT_EQ(registered[i].count, static_cast<std::int32_t>(10 + RegistrationOrder[i].second))
            << registered[i].procedure;
        EXPECT_NE(registered[i].id, 0.0);
    }
    // Refused records leave an event but no registration, so this is 1184 - 32 = 1152.
    EXPECT_EQ(host.Registrations().size(), RegisteredCount);
    EXPECT_EQ(host.OpenAllocations(), 0u);
}

// The ids are collected from the registration events first, since the events are cleared before
// closing and the ids are needed to compare the order.
TEST_F(Lifecycle, CloseUnregistersInExactReverseOrder)
{
    // Records the host refused keep no id and are not unregistered.
    std::vector<HostEvent> registered;
    for (const HostEvent& e : EventsOf(host, xl::xlfRegister))
        if (e.id != 0.0) registered.push_back(e);
    ASSERT_EQ(registered.size(), RegisteredCount);
    host.ClearEvents();
    EXPECT_EQ(host.AutoClose(), 1);
    const auto unregistered = EventsOf(host, xl::xlfUnregister);
    ASSERT_EQ(unregistered.size(), registered.size());
    // The first record to be unregistered must be the last one accepted, so index 0 is compared
    // with index 1151 of the 1152.
    for (std::size_t i = 0; i < registered.size(); ++i)
        EXPECT_EQ(unregistered[i].id, registered[registered.size() - 1 - i].id);
    EXPECT_TRUE(host.Registrations().empty());
    // A second close has nothing left to unregister.
    host.ClearEvents();
    EXPECT_EQ(host.AutoClose(), 1);
    EXPECT_TRUE(host.Events().empty());
}

// The events still hold the registrations made before the test body began, so an unchanged count
// after the extra AutoOpen shows that it registered nothing.
TEST_F(Lifecycle, OpenCloseOpenRegistersAgainFromTheSameList)
{
    EXPECT_EQ(host.AutoOpen(), 1);  // already open: nothing new
    EXPECT_EQ(EventsOf(host, xl::xlfRegister).size(), FunctionCount);
    host.AutoClose();
    host.ClearEvents();
    EXPECT_EQ(host.AutoOpen(), 1);
    const auto again = EventsOf(host, xl::xlfRegister);
    ASSERT_EQ(again.size(), FunctionCount);
    EXPECT_EQ(again.front().procedure, "KX_Unit_Conversion");
    EXPECT_EQ(host.Registrations().size(), RegisteredCount);
    // The list was filled once.
    EXPECT_EQ(host.Evaluate("KX_Function_Count()").number, FunctionCount);
}

TEST_F(Lifecycle, TheFunctionCountStaysAfterClose)
{
    EXPECT_EQ(host.Evaluate("KX_Function_Count()").number, FunctionCount);
    host.AutoClose();
    host.AutoOpen();
    EXPECT_EQ(host.Evaluate("KX_Function_Count()").number, FunctionCount);
}

TEST_F(Lifecycle, ManagerInfoNamesTheAddInForActionOne)
{
    struct Case {
        std::uint32_t type;
        double number;
        bool named;
    };
    // Only a number or an integer of exactly 1 gets the name. 1.0000000001 shows that nothing is
    // rounded, and the Boolean, which carries its 1 in the same field as the integer, shows that
    // the type decides too.
    for (const Case c : {Case{xl::xltypeNum, 1.0, true}, Case{xl::xltypeInt, 1, true},
                         Case{xl::xltypeNum, 2.0, false}, Case{xl::xltypeInt, 2, false},
                         Case{xl::xltypeNum, 1.0000000001, false}, Case{xl::xltypeStr, 0, false},
                         Case{xl::xltypeMissing, 0, false}, Case{xl::xltypeBool, 1, false}}) {
        xlOper12 action{};
        action.xltype = c.type;
        if (c.type == xl::xltypeNum) action.val.num = c.number;
        if (c.type == xl::xltypeInt || c.type == xl::xltypeBool) action.val.w = static_cast<std::int32_t>(c.number);
        // Strings in this structure are counted: the first element is the length, the second the
        // character. The text "1" must not pass for the number 1.
        static char16_t one[] = {1, u'1'};
        if (c.type == xl::xltypeStr) action.val.str = one;
        const Cell answer = host.AddInManagerInfo(action);
        if (c.named) {
            EXPECT_EQ(answer.kind, Cell::Kind::Text);
            EXPECT_EQ(answer.text, "Kelvasheet");
        } else {
            EXPECT_EQ(answer.kind, Cell::Kind::Error) << c.type << " " << c.number;
            EXPECT_EQ(answer.error, 15);
        }
    }
}

TEST_F(Lifecycle, AddAndRemoveNotifyTheHost)
{
    EXPECT_EQ(host.AutoAdd(), 1);
    EXPECT_EQ(host.AutoRemove(), 1);
    EXPECT_EQ(notices, (std::vector<std::string>{"Kelvara Add-In is added.", "Kelvara Add-In is removed."}));
}

TEST_F(Lifecycle, RecordsCarryTheAddInsPathAndItsHelpFile)
{
    char resolved[PATH_MAX];
    // The records hold the resolved path, so links and relative parts of KX_ADDIN_PATH must be
    // resolved before comparing.
    ASSERT_NE(realpath(KX_ADDIN_PATH, resolved), nullptr);
    const std::filesystem::path module = resolved;
    for (const sheet::Registration& r : host.Registrations()) {
        EXPECT_EQ(r.Text(0), module.string());
        // rfind with position 0 tests for a prefix only. What follows the "!" differs between
        // records and is not compared here.
        EXPECT_EQ(r.HelpTopic().rfind((module.parent_path() / "Kelvasheet.chm!").string(), 0), 0u) << r.HelpTopic();
    }
}

// An add-in whose path exceeds 255 bytes says so at open and registers
// its records with the path cut to 255 bytes.
TEST(AddInLoading, ALongPathIsReportedAtOpen)
{
    namespace fs = std::filesystem;
    fs::path folder = fs::path(::testing::TempDir()) / "kelvasheet_long_path";
    // Remains of an interrupted run are removed first, as copy_file fails when its target already
    // exists.
    fs::remove_all(folder);
    while (folder.string().size() < 300) folder /= std::string(60, 'd');
    // Each folder name has 60 characters, well within the usual limit for a single name, while the
    // whole path passes 255 bytes.
    fs::create_directories(folder);
    const fs::path copy = folder / "libKelvasheet.so";
    fs::copy_file(KX_ADDIN_PATH, copy);
    {
        sheet::SheetHost host;
        std::string error;
        ASSERT_TRUE(host.Load(copy.string(), error)) << error;
        ::testing::internal::CaptureStderr();
        // The capture starts after Load, so the message must come from opening. This test doesn't
        // use the fixture and has to open and close the add-in itself.
        host.AutoOpen();
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("longer than 255 bytes"), std::string::npos) << said;
        ASSERT_FALSE(host.Registrations().empty());
        const std::string cut = copy.string().substr(0, 255);
        EXPECT_EQ(host.Registrations().front().Text(0), cut);
        // The help file is looked for in the folder of the cut path.
        const std::string help = (cut.substr(0, cut.rfind('/') + 1) + "Kelvasheet.chm").substr(0, 255);
        // The limit applies twice, to the help path and again once the topic is added. A help path
        // of 250 bytes would keep only "!1000" of the topic.
        EXPECT_EQ(host.Registrations().front().HelpTopic(), (help + "!10001").substr(0, 255));
        host.AutoClose();
    }
    fs::remove_all(fs::path(::testing::TempDir()) / "kelvasheet_long_path");
}

// Each case gets a host of its own, so no state carries over from one failed load to the next. A
// failure must leave both a message and a host that doesn't count as loaded.
TEST(AddInLoading, MissingFilesEntryPointsAndImportsFailTheLoad)
{
    struct Case {
        const char* path;
        const char* why;
    };
    for (const Case c : {Case{"/nonexistent/libKelvasheet.so", "no such file"},
                         Case{KX_MATH_PATH, "a library without the entry points"},
                         Case{KX_BROKEN_ADDIN_PATH, "an import that no library provides"}}) {
        sheet::SheetHost host;
        std::string error;
        EXPECT_FALSE(host.Load(c.path, error)) << c.why;
        EXPECT_FALSE(error.empty()) << c.why;
        EXPECT_FALSE(host.Loaded());
    }
}

// A record the host refuses keeps no id; one with 20 help lines sends 30
// cells.
TEST_F(Lifecycle, ARefusedRecordKeepsNoIdAndSendsAllItsCells)
{
    // The record is built by hand and names a procedure that the add-in doesn't export, which is
    // what makes the host refuse it.
    addin::TkxxlFunction f;
    f.xProcedure = "KX_GAS_SP_Not_Exported";
    f.xTypeText = "QBBBBBBBBBBBBBBBBBBBB!";
    f.xMacrotype = 1;
    // The texts run from "is argument A." to "is argument T.", so each of the 20 lines is
    // different.
    for (int i = 0; i < 20; ++i) f.xArgumentHelp.push_back(u"is argument " + std::u16string(1, u'A' + i) + u".");
    const std::size_t before = host.Registrations().size();
    host.ClearEvents();
    f.RegisterFunction();
    EXPECT_EQ(f.Id, 0);
    const auto registered = EventsOf(host, xl::xlfRegister);
    ASSERT_EQ(registered.size(), 1u);
    // 10 fixed cells and 20 help lines. The refused call is still recorded as an event, with id 0,
    // but must not add to the registrations.
    EXPECT_EQ(registered[0].count, 30);
    EXPECT_EQ(registered[0].id, 0.0);
    EXPECT_EQ(host.Registrations().size(), before);
}

}  // namespace
}  // namespace kx::test
