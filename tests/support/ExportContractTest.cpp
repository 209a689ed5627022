// The contract of the flat functions, over the export list of every
// library; the function lists against the export lists and the C headers;
// and the contract check itself against planted faults.
#include "ExportTable.h"
#include "FlatContract.h"
#include "FlatExports.h"
#include "FlatHeaderText.h"
#include "FlatLists.h"
#include "PropertyListObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <string>

namespace {

using namespace kx::test;

std::string Joined(const std::vector<std::string>& lines, std::size_t most = 10)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size() && i < most; ++i) text.append(lines[i]).append("\n");
    if (lines.size() > most) text.append("... and ").append(std::to_string(lines.size() - most)).append(" more\n");
    return text;
}

TEST(ExportContract, HeldByEveryExportOfEveryLibrary)
{
    for (const auto& library : ExportedLibraries()) {
        for (const auto& e : library.Exports) {
            const auto breaches = ContractBreaches(e);
            EXPECT_TRUE(breaches.empty()) << Joined(breaches);
        }
    }
}

// The contract covers the whole export list, which is the library's dynamic
// symbol table: a new export is either checked or set outside with a reason.
TEST(ExportContract, CoversEveryExport)
{
    for (const auto& library : ExportedLibraries()) {
        SCOPED_TRACE(library.Library);
        std::set<std::string> covered;
        for (const auto& e : library.Exports) EXPECT_TRUE(covered.insert(e.Name + "_").second) << e.Name;
        for (const auto& name : library.Outside) EXPECT_TRUE(covered.insert(name + "_").second) << name;
        EXPECT_EQ(covered, ReadExportList(library.ExportList));
        EXPECT_EQ(covered, ExportedNames(library.Path));
    }
}

// A library built from a function list exports exactly the list (and the
// exports set outside the contract), and its C header holds the prototypes
// generated from the list.
template <class Listed>
void ExpectListMatchesExportsAndHeader(const Listed& listed, const std::set<std::string>& Unlisted)
{
    SCOPED_TRACE(listed.Library);
    std::set<std::string> names;
    for (const auto& row : listed.Rows) EXPECT_TRUE(names.insert(std::string(row.Name) + "_").second);
    for (const auto& name : Unlisted) EXPECT_TRUE(names.insert(name + "_").second) << name;
    EXPECT_EQ(names, ReadExportList(std::string(KX_SOURCE_DIR "/") + std::string(listed.ExportList)));
    const std::string header = std::string(KX_SOURCE_DIR "/") + std::string(listed.Header);
    EXPECT_EQ(GeneratedPart(header), PrototypeBlock(listed.Rows))
        << "run: kx_flat_header " << listed.Library << " " << header;
}

TEST(FunctionLists, AreTheExportListsAndTheHeaders)
{
    for (const auto& listed : ListedLibraries()) {
        std::set<std::string> outside;
        for (const auto& library : ExportedLibraries())
            if (library.Library == listed.Library) outside = library.Outside;
        ExpectListMatchesExportsAndHeader(listed, outside);
    }
}

// The same for the lists with typed arguments (the gas libraries), whose C
// headers also name the components of their composition in its order.
TEST(FunctionLists, AreTheExportListsAndTheHeadersOfTypedLists)
{
    for (const auto& listed : ListedSignatureLibraries()) {
        ExpectListMatchesExportsAndHeader(listed, {listed.WrittenOut.begin(), listed.WrittenOut.end()});
        const std::string header = std::string(KX_SOURCE_DIR "/") + std::string(listed.ComponentHeader);
        EXPECT_EQ(GeneratedPart(header, ComponentsBegin), ComponentBlock(listed.ComponentPrefix, listed.Components))
            << "run: kx_flat_header " << listed.Library << " " << header;
    }
}

// The quantities of the lists are those of the quantity-and-unit table, and
// the headers give each the table's standard unit (in ASCII: degC; a vapour
// fraction as 0..1).
TEST(FunctionLists, QuantitiesHaveTheirTableIndexAndUnit)
{
    EXPECT_EQ(kx::TableIndex(kx::TQuantity::AbsolutePressure), 2);
    EXPECT_EQ(kx::TableIndex(kx::TQuantity::Temperature), 31);
    EXPECT_EQ(kx::TableIndex(kx::TQuantity::VapourFraction), 34);
    EXPECT_EQ(kx::TableIndex(kx::TQuantity::Compressibility), 48);
    const kx::TPropertyList table;
    for (const kx::TQuantityText& q : kx::QuantityTexts) {
        if (q.TableIndex == 0 || q.TableIndex == kx::TableIndex(kx::TQuantity::VapourFraction)) continue;
        std::string unit = table.Items(table.GetIndexFromPropertyIndex(q.TableIndex)).StandardUnit();
        if (unit == "\xB0" "C") unit = "degC";
        EXPECT_EQ(q.Unit, unit) << q.Name;
    }
}

// ---- The check finds what it is there to find.

double ReturnsNaN(const double*, KX_ShortString* m, std::int32_t, std::int32_t* c)
{
    if (m != nullptr) m->Length = 0;
    *c = 0;
    return std::numeric_limits<double>::quiet_NaN();
}

double WritesPastMaxLen(const double* x, KX_ShortString* m, std::int32_t, std::int32_t* c)
{
    *c = 1;
    if (m != nullptr) {
        const char text[] = "KX_FAKE_F; a message that ignores the capacity it was given";
        std::memcpy(m->Text, text, sizeof text - 1);
        m->Length = sizeof text - 1;
    }
    return x[0] * 0;
}

// Range-checks its input the way a forgotten upper limit does: +inf passes.
double AcceptsInfinity(const double* x, KX_ShortString* m, std::int32_t, std::int32_t* c)
{
    const bool fails = !(x[0] >= 0);
    *c = fails ? 2 : 0;
    if (m != nullptr) {
        const char text[] = "KX_FAKE_F; Pressure";
        const std::size_t n = fails ? sizeof text - 1 : 0;
        std::memcpy(m->Text, text, n);
        m->Length = static_cast<unsigned char>(n);
    }
    return fails ? 0.0 : 1.0;
}

bool Reports(const std::vector<std::string>& breaches, const std::string& what)
{
    for (const auto& line : breaches)
        if (line.find(what) != std::string::npos) return true;
    return false;
}

TEST(ExportContract, FindsPlantedFaults)
{
    const auto nan = ContractBreaches({"KX_FAKE_F", "KX_FAKE_F", 1, ReturnsNaN, {1.0}});
    EXPECT_TRUE(Reports(nan, "non-finite result")) << Joined(nan);
    const auto past = ContractBreaches({"KX_FAKE_F", "KX_FAKE_F", 1, WritesPastMaxLen, {1.0}});
    EXPECT_TRUE(Reports(past, "wrote past MaxLen")) << Joined(past);
    EXPECT_TRUE(Reports(past, "message longer than MaxLen")) << Joined(past);
    const auto inf = ContractBreaches({"KX_FAKE_F", "KX_FAKE_F", 1, AcceptsInfinity, {1.0}});
    EXPECT_TRUE(Reports(inf, "non-finite input accepted")) << Joined(inf);
    const auto name = ContractBreaches({"KX_OTHER_F", "KX_OTHER_F", 1, AcceptsInfinity, {1.0}});
    EXPECT_TRUE(Reports(name, "message does not begin with the name")) << Joined(name);
}

}  // namespace
