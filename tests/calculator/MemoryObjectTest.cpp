// The value memory: store, cancel, clear and the grid's rows.
#include "MemoryObject.h"

#include <gtest/gtest.h>

namespace {

using namespace kx::calc;

// A dialog that names the element, or cancels.
TMemory::TEditor Confirm(std::string Name)
{
    // Name is captured by copy, because the returned editor runs after this function's parameter
    // is gone.
    return [Name](TMemoryElement& element) {
        element.Name = Name;
        return true;
    };
}

TEST(Memory, StoreCancelAndRows)
{
    TMemory memory;
    memory.AddToMemory(1.0 / 3.0, Confirm("third"));
    // The editor writes a name before it returns false, so the test shows that the return value
    // alone decides whether the element is kept. The next one stored therefore gets row number 2.
    memory.AddToMemory(5, [](TMemoryElement& e) { e.Name = "dropped"; return false; });
    memory.AddToMemory(2.5E-20, Confirm("tiny"));
    const auto rows = MemoryRows(memory);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::array<std::string, 3>{"1", "third", "0.333333333333333"}));
    EXPECT_EQ(rows[1], (std::array<std::string, 3>{"2", "tiny", "2.5E-20"}));
}

TEST(Memory, ClearRenumbersAndClearAllEmpties)
{
    TMemory memory;
    for (const char* name : {"a", "b", "c"}) memory.AddToMemory(1, Confirm(name));
    // Indices count from 0 while the shown numbers count from 1: this removes "b", and "c" moves
    // from number 3 to 2.
    memory.Remove(1);
    memory.Remove(5);  // no such element
    auto rows = MemoryRows(memory);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "1");
    EXPECT_EQ(rows[0][1], "a");
    EXPECT_EQ(rows[1][0], "2");
    EXPECT_EQ(rows[1][1], "c");
    memory.ClearMemory();
    EXPECT_EQ(memory.Count(), 0);
    EXPECT_TRUE(MemoryRows(memory).empty());
}

TEST(Memory, TheEditorSeesTheValue)
{
    TMemory memory;
    double seen = 0;
    // The editor gets the element by reference with its value already filled in, and what it
    // writes there is what is stored.
    memory.AddToMemory(42, [&](TMemoryElement& e) { seen = e.Value; e.Value = 43; return true; });
    EXPECT_EQ(seen, 42);
    EXPECT_EQ(memory.Items(0).Value, 43);
}

}  // namespace
