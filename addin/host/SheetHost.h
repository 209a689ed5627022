// Our spreadsheet host: it loads the add-in, plays the host's side of the
// add-in interface through MdCallBack12 (register, unregister, free,
// coerce from its own sheet of cells) and calls registered worksheet
// functions by name with arguments built from their type texts.
//
// One host serves one add-in at a time and, like the spreadsheet program,
// calls it from one thread.  The process's MdCallBack12 (exported by the
// program that links this library) answers for the host constructed last.
#pragma once

#include "CountedTexts.h"
#include "SheetCell.h"
#include "xlOper12.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kx::sheet {

// One registration as the add-in sent it: the cells in their order.
struct Registration {
    double id = 0.0;
    std::vector<Cell> cells;
    // The code units of each text cell as sent (empty for other cells):
    // what the function wizard shows, characters beyond the code page too.
    std::vector<std::u16string> units;

    std::string Text(std::size_t i) const { return i < cells.size() ? cells[i].text : std::string(); }
    std::string Procedure() const { return Text(1); }
    std::string TypeText() const { return Text(2); }
    std::string FunctionText() const { return Text(3); }
    std::string ArgumentText() const { return Text(4); }
    std::string Category() const { return Text(6); }
    std::string HelpTopic() const { return Text(8); }
    std::string FunctionHelp() const { return Text(9); }
    std::vector<std::string> ArgumentHelp() const;
    std::vector<std::u16string> WideArgumentHelp() const;
};

// One host function the add-in called, for tests of the order of calls.
struct HostEvent {
    std::int32_t xlfn = 0;
    std::int32_t count = 0;
    std::string procedure;  // register: the procedure's name
    double id = 0.0;        // register: the id given (0 refused); unregister: the id asked for
    std::int32_t returnCode = 0;
};

class SheetHost {
public:
    static constexpr std::size_t MaxCallArguments = 20;

    SheetHost();
    ~SheetHost();
    SheetHost(const SheetHost&) = delete;
    SheetHost& operator=(const SheetHost&) = delete;

    // The host that MdCallBack12 serves; null when there is none.
    static SheetHost* Current() noexcept;

    // Loads the add-in with every import bound now.  False, with Error from
    // the loader, when the file, a library it imports, a function it imports
    // or one of the six entry points is missing.
    bool Load(const std::string& Path, std::string& Error);
    void Unload();
    bool Loaded() const noexcept { return handle_ != nullptr; }

    std::int32_t AutoOpen();
    std::int32_t AutoClose();
    std::int32_t AutoAdd();
    std::int32_t AutoRemove();
    Cell AddInManagerInfo(const Cell& Action);
    Cell AddInManagerInfo(xlOper12 Action);

    // Calls the registered function whose sheet name is Name (case does not
    // count): #NAME? when there is none, #VALUE! when an argument cannot
    // become what the type text asks for or there are more than 20.
    Cell Call(std::string_view Name, const std::vector<Cell>& Args);
    // Parses and calls a formula; a text that is no formula gives #NAME?.
    Cell Evaluate(std::string_view FormulaText);

    // The cell as a worksheet function receives it (an array as a reference
    // to cells placed on the sheet), for callers that drive the add-in's
    // code directly; valid until ClearArguments.
    xlOper12* Argument(const Cell& Value);
    void ClearArguments();
    // A cell that the add-in answered with, as our sheet shows it.
    Cell Read(const xlOper12* Answer) const { return FromOper(Answer); }

    const std::vector<Registration>& Registrations() const noexcept { return registrations_; }
    const std::vector<HostEvent>& Events() const noexcept { return events_; }
    void ClearEvents() { events_.clear(); }
    // Host storage handed out by coerce and not yet freed.
    std::size_t OpenAllocations() const noexcept { return allocations_.size(); }

    // Where the add-in's information boxes go; by default one line on
    // standard error.
    void SetNotifier(std::function<void(const std::string&)> Notifier) { notifier_ = std::move(Notifier); }
    void Notify(const std::string& Text) const;

    // The host's side of MdCallBack12.
    std::int32_t Callback(std::int32_t xlfn, std::int32_t count, xlOper12** opers, xlOper12* operRes);

private:
    // An array argument placed on the sheet: the caller's cell, alive until
    // the call ends (Argument keeps its own copy).
    struct Block {
        std::int32_t row = 0;
        std::int32_t column = 0;
        const Cell* value = nullptr;  // an array
    };
    struct Storage;   // cells and texts of one coerced array
    struct Callable;  // a registered function ready to call

    std::int32_t Register(std::int32_t count, xlOper12** opers, xlOper12* operRes);
    std::int32_t Unregister(std::int32_t count, xlOper12** opers, xlOper12* operRes);
    std::int32_t Free(std::int32_t count, xlOper12** opers);
    std::int32_t Coerce(std::int32_t count, xlOper12** opers, xlOper12* operRes);

    const Callable* Find(std::string_view Name) const;
    // The cell placed there; an empty cell where nothing is.
    const Cell& SheetCellAt(std::int32_t row, std::int32_t column) const;
    // The cell as the add-in sees it, kept alive in Keep until the call ends.
    xlOper12 ToOper(const Cell& c, CountedTexts& Keep, bool PlaceArrays);
    Cell FromOper(const xlOper12* oper) const;

    void* handle_ = nullptr;
    std::vector<Registration> registrations_;
    // By upper-cased sheet name.
    std::unordered_map<std::string, std::unique_ptr<Callable>> callables_;
    std::vector<HostEvent> events_;
    std::vector<Block> sheet_;
    CountedTexts callTexts_;
    std::deque<xlOper12> arguments_;
    std::deque<Cell> argumentCells_;
    CountedTexts argumentTexts_;
    std::map<const void*, std::unique_ptr<Storage>> allocations_;
    double nextId_ = 100001.0;
    std::function<void(const std::string&)> notifier_;
};

}  // namespace kx::sheet
