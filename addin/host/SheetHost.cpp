/*
 * Plays the spreadsheet's part for an add-in held in a shared library. Load opens the library and
 * checks its entry points; the add-in calls back through MdCallBack12, which reaches the current
 * host, and Register stores each function with a prepared libffi frame. Call then turns cells into
 * the argument forms its letters ask for, places arrays on a virtual sheet that Coerce reads, and
 * copies the result out. Blocks on that sheet only point to cells held elsewhere, so they must
 * leave it before those cells go.
 */
#include "SheetHost.h"

#include "Cp1252.h"
#include "FormulaParser.h"
#include "xlConstants.h"

#include <dlfcn.h>
#include <ffi.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace kx::sheet {

using namespace kx::xl;

namespace {

// The host that the C entries at the end reach. The latest one constructed takes the place, and a
// host clears it on destruction only if it still holds it.
SheetHost* current = nullptr;

constexpr std::array<const char*, 6> EntryPoints = {"xlAutoOpen", "xlAutoClose", "xlAutoAdd",
                                                    "xlAutoRemove", "xlAddInManagerInfo12", "xlAutoFree12"};

std::string FromCounted(const char16_t* s)
{
    std::string out;
    if (s == nullptr) return out;
    // Unit 0 is the count, so the text runs from s[1] to s[s[0]] and needs no terminator.
    for (std::size_t i = 1; i <= s[0]; ++i) out.push_back(static_cast<char>(cp1252::FromUnit(s[i])));
    return out;
}

std::string Upper(std::string_view s)
{
    std::string u(s);
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

// The argument letters of a type text: everything after the result letter
// but the volatile and thread-safe marks.
std::string ArgumentLetters(std::string_view TypeText)
{
    // For QBD$ the Q and the mark go and BD is left. An empty text is cut at 0, because substr(1)
    // would throw on it.
    std::string letters;
    for (char c : TypeText.substr(TypeText.empty() ? 0 : 1))
        if (c != '!' && c != '$' && c != '#') letters.push_back(c);
    return letters;
}

// The two ownership bits can be set on top of any type, so they are masked off before types are
// compared.
std::uint32_t TypeOf(const xlOper12& o) { return o.xltype & ~(xlbitXLFree | xlbitDLLFree); }

std::string NumberText(double v)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

}  // namespace

// A coerced array: its cells and the texts they point to.
struct SheetHost::Storage {
    // Coerce hands out the address of the first element, so the vector must keep its size from
    // then on.
    std::vector<xlOper12> cells;
    CountedTexts texts;
};

// A registered function: its address, its argument letters and the call
// frame prepared from them.
struct SheetHost::Callable {
    double id = 0.0;
    void* procedure = nullptr;
    std::string letters;
    // The prepared cif keeps a pointer to this array, so a Callable must stay at one address; it
    // is created on the heap and only its owning pointer moves.
    std::array<ffi_type*, MaxCallArguments> types{};
    ffi_cif cif{};
    // False for a type text that Call cannot serve; such a function stays registered, but calling
    // it gives xlerrValue.
    bool ready = false;
};

// Help lines begin at cell 10, so a registration with twelve cells gives two lines and one with
// ten gives none.
std::vector<std::string> Registration::ArgumentHelp() const
{
    std::vector<std::string> lines;
    for (std::size_t i = 10; i < cells.size(); ++i) lines.push_back(cells[i].text);
    return lines;
}

std::vector<std::u16string> Registration::WideArgumentHelp() const
{
    // The min keeps the start of the range inside a shorter list, which then gives no lines.
    return {units.begin() + std::min<std::size_t>(10, units.size()), units.end()};
}

SheetHost::SheetHost() { current = this; }

SheetHost::~SheetHost()
{
    // Runs while this host can still be current, so a callback made while the library closes would
    // find it.
    Unload();
    if (current == this) current = nullptr;
}

SheetHost* SheetHost::Current() noexcept { return current; }

bool SheetHost::Load(const std::string& Path, std::string& Error)
{
    // The earlier library goes first, so a failed load leaves nothing loaded rather than the old
    // add-in.
    Unload();
    // RTLD_NOW makes an unresolved function fail here, with a message, instead of at its first
    // call.
    handle_ = dlopen(Path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* e = dlerror();
        Error = e != nullptr ? e : "the add-in cannot be loaded";
        return false;
    }
    for (const char* entry : EntryPoints) {
        if (dlsym(handle_, entry) == nullptr) {
            Error = Path + ": the add-in does not export " + entry;
            Unload();
            return false;
        }
    }
    return true;
}

// Drops what depends on the library: the function addresses are void after dlclose, and arrays and
// texts that Coerce handed out end here too. Recorded events and the id counter are left alone, so
// ids keep rising from one library to the next.
void SheetHost::Unload()
{
    if (handle_ != nullptr) dlclose(handle_);
    handle_ = nullptr;
    registrations_.clear();
    callables_.clear();
    sheet_.clear();
    allocations_.clear();
}

namespace {

// dlsym yields a bare address, so R and A must match the real signature of the entry. Without a
// library or the symbol the answer is zero or a null pointer.
template <class R, class... A>
R CallEntry(void* handle, const char* name, A... args)
{
    if (handle == nullptr) return R{};
    auto* f = reinterpret_cast<R (*)(A...)>(dlsym(handle, name));
    return f != nullptr ? f(args...) : R{};
}

}  // namespace

std::int32_t SheetHost::AutoOpen() { return CallEntry<std::int32_t>(handle_, "xlAutoOpen"); }
std::int32_t SheetHost::AutoClose() { return CallEntry<std::int32_t>(handle_, "xlAutoClose"); }
std::int32_t SheetHost::AutoAdd() { return CallEntry<std::int32_t>(handle_, "xlAutoAdd"); }
std::int32_t SheetHost::AutoRemove() { return CallEntry<std::int32_t>(handle_, "xlAutoRemove"); }

Cell SheetHost::AddInManagerInfo(const Cell& Action)
{
    // Holds the text of Action until the add-in has answered, as the operand only points to it.
    CountedTexts keep;
    const std::size_t placed = sheet_.size();
    Cell answer = AddInManagerInfo(ToOper(Action, keep, false));
    sheet_.resize(placed);  // Action is the caller's, alive only for this call
    return answer;
}

// Action is a copy, so the add-in may overwrite the operand itself without changing the caller's.
// A null answer comes back as xlerrValue.
Cell SheetHost::AddInManagerInfo(xlOper12 Action)
{
    return FromOper(CallEntry<xlOper12*>(handle_, "xlAddInManagerInfo12", &Action));
}

void SheetHost::Notify(const std::string& Text) const
{
    if (notifier_) notifier_(Text);
    else std::fprintf(stderr, "%s\n", Text.c_str());
}

// ---- the host's side of the callback ----

std::int32_t SheetHost::Callback(std::int32_t xlfn, std::int32_t count, xlOper12** opers, xlOper12* operRes)
{
    // Checked once for all handlers, which then use opers[0] to opers[count - 1] without testing
    // for null.
    if (count < 0 || count > MaxHostArguments || (count > 0 && opers == nullptr)) return xlretInvCount;
    for (std::int32_t i = 0; i < count; ++i)
        if (opers[i] == nullptr) return xlretInvXloper;
    std::int32_t code = xlretSuccess;
    switch (xlfn) {
    case xlfRegister: code = Register(count, opers, operRes); break;
    case xlfUnregister: code = Unregister(count, opers, operRes); break;
    case xlFree: code = Free(count, opers); break;
    case xlCoerce: code = Coerce(count, opers, operRes); break;
    default: code = xlretInvXlfn; break;
    }
    return code;
}

// Every call leaves an event, refused ones included. Fewer than ten cells is an error code, but a
// procedure the library does not export still returns xlretSuccess, with xlerrValue in operRes as
// the answer. Only a call that passes both tests gets an id and is stored.
std::int32_t SheetHost::Register(std::int32_t count, xlOper12** opers, xlOper12* operRes)
{
    HostEvent event{xlfRegister, count, {}, 0.0, xlretSuccess};
    Registration r;
    for (std::int32_t i = 0; i < count; ++i) {
        r.cells.push_back(FromOper(opers[i]));
        // The 16-bit units are kept beside the converted cell, since Windows-1252 cannot hold
        // every character.
        const char16_t* s = TypeOf(*opers[i]) == xltypeStr ? opers[i]->val.str : nullptr;
        r.units.push_back(s != nullptr ? std::u16string(s + 1, s[0]) : std::u16string());
    }
    event.procedure = r.Procedure();
    const std::string procedure = r.Procedure();
    const bool exported = handle_ != nullptr && !procedure.empty() && dlsym(handle_, procedure.c_str()) != nullptr;
    if (count < 10) {
        event.returnCode = xlretInvCount;
    } else if (!exported) {
        if (operRes != nullptr) {
            operRes->xltype = xltypeErr;
            operRes->val.err = xlerrValue;
        }
    } else {
        r.id = nextId_++;
        event.id = r.id;
        if (operRes != nullptr) {
            operRes->xltype = xltypeNum;
            operRes->val.num = r.id;
        }
        auto callable = std::make_unique<Callable>();
        callable->id = r.id;
        callable->procedure = dlsym(handle_, procedure.c_str());
        callable->letters = ArgumentLetters(r.TypeText());
        // Only a Q result and the letters B, D, Q and A are accepted, the same four that the
        // switch in Call handles; a new letter needs both places and a frame type below.
        callable->ready = r.TypeText().size() > 0 && r.TypeText()[0] == 'Q' &&
                          callable->letters.size() <= MaxCallArguments &&
                          std::all_of(callable->letters.begin(), callable->letters.end(),
                                      [](char c) { return std::strchr("BDQA", c) != nullptr; });
        if (callable->ready) {
            for (std::size_t i = 0; i < callable->letters.size(); ++i) {
                const char c = callable->letters[i];
                // B travels as a double, A as a 32-bit integer, D and Q as addresses: the letters
                // BDA give double, pointer, sint32.
                callable->types[i] = c == 'B' ? &ffi_type_double : c == 'A' ? &ffi_type_sint32 : &ffi_type_pointer;
            }
            callable->ready = ffi_prep_cif(&callable->cif, FFI_DEFAULT_ABI,
                                           static_cast<unsigned>(callable->letters.size()), &ffi_type_pointer,
                                           callable->types.data()) == FFI_OK;
        }
        // Comes before r is moved away, as the name is read from it. Registering a name again, in
        // whatever case, replaces the callable, while both registrations stay in the list.
        callables_[Upper(r.FunctionText())] = std::move(callable);
        registrations_.push_back(std::move(r));
    }
    events_.push_back(event);
    return event.returnCode;
}

// An id that is not registered is no error: the answer is false and the code still xlretSuccess.
std::int32_t SheetHost::Unregister(std::int32_t count, xlOper12** opers, xlOper12* operRes)
{
    if (count != 1) return xlretInvCount;
    const double id = TypeOf(*opers[0]) == xltypeNum ? opers[0]->val.num : 0.0;
    const auto it = std::find_if(registrations_.begin(), registrations_.end(),
                                 [&](const Registration& r) { return r.id == id; });
    const bool found = it != registrations_.end();
    if (found) {
        const auto c = callables_.find(Upper(it->FunctionText()));
        // The name may have been registered again since; comparing ids keeps the newer callable
        // when the older registration is removed.
        if (c != callables_.end() && c->second->id == id) callables_.erase(c);
        registrations_.erase(it);
    }
    if (operRes != nullptr) {
        operRes->xltype = xltypeBool;
        operRes->val.xbool = found ? 1 : 0;
    }
    events_.push_back({xlfUnregister, count, {}, id, xlretSuccess});
    return xlretSuccess;
}

// Releases only what Coerce recorded in allocations_, found by its address. Other operands are
// passed over and still count as success.
std::int32_t SheetHost::Free(std::int32_t count, xlOper12** opers)
{
    for (std::int32_t i = 0; i < count; ++i) {
        xlOper12& o = *opers[i];
        const void* key = nullptr;
        if (TypeOf(o) == xltypeMulti) key = o.val.array.lparray;
        if (TypeOf(o) == xltypeStr) key = o.val.str;
        // Erasing the entry destroys the cells and their texts together. Setting the type to nil
        // keeps a second Free of this operand from using the dead address.
        if (key != nullptr && allocations_.erase(key) > 0) o.xltype = xltypeNil;
    }
    return xlretSuccess;
}

const Cell& SheetHost::SheetCellAt(std::int32_t row, std::int32_t column) const
{
    // Static, so the returned reference stays valid; it stands for every position that no block
    // covers.
    static const Cell empty;
    for (const Block& b : sheet_) {
        // Position inside the block: with a block of two columns placed at row 3, sheet cell (4,
        // 1) becomes r = 1, c = 1 and index 1 * 2 + 1 = 3.
        const std::int32_t r = row - b.row, c = column - b.column;
        if (r >= 0 && c >= 0 && r < b.value->rows && c < b.value->columns)
            return b.value->cells[static_cast<std::size_t>(r) * b.value->columns + c];
    }
    return empty;
}

// Converts a reference or a value to an array, the default target, or to a single number or text,
// for which only the first cell counts. Arrays and texts stay in allocations_ until the add-in
// frees them or the library is unloaded; a number needs no storage.
std::int32_t SheetHost::Coerce(std::int32_t count, xlOper12** opers, xlOper12* operRes)
{
    if (count < 1 || operRes == nullptr) return xlretInvCount;
    std::uint32_t target = xltypeMulti;
    if (count >= 2) {
        const xlOper12& t = *opers[1];
        if (TypeOf(t) == xltypeInt) target = static_cast<std::uint32_t>(t.val.w);
        else if (TypeOf(t) == xltypeNum) target = static_cast<std::uint32_t>(t.val.num);
    }
    const xlOper12& source = *opers[0];
    // The value's cells row by row: read in place from the sheet, or from
    // the add-in's own cell.
    Cell own;
    // These point into own or into the cells on the sheet, so neither may change before the result
    // is written.
    std::vector<const Cell*> cells;
    std::int32_t rows = 1, columns = 1;
    switch (TypeOf(source)) {
    case xltypeSRef: {
        const xlRef12& ref = source.val.sref.ref;
        // Computed in 64 bits, so extreme row numbers cannot overflow the difference. Both ends
        // belong to the range: rows 0 to 2 give height 3.
        const std::int64_t height = std::int64_t{ref.rwLast} - ref.rwFirst + 1;
        const std::int64_t width = std::int64_t{ref.colLast} - ref.colFirst + 1;
        // The limit on the area bounds the memory one request can take, and refusing empty ranges
        // ensures that there is a first cell.
        if (height < 1 || width < 1 || height * width > (1 << 24)) return xlretInvXloper;
        rows = static_cast<std::int32_t>(height);
        columns = static_cast<std::int32_t>(width);
        cells.reserve(static_cast<std::size_t>(height * width));
        for (std::int32_t r = ref.rwFirst; r <= ref.rwLast; ++r)
            for (std::int32_t c = ref.colFirst; c <= ref.colLast; ++c) cells.push_back(&SheetCellAt(r, c));
        break;
    }
    case xltypeMulti:
    case xltypeNum:
    case xltypeStr:
    case xltypeBool:
    case xltypeErr:
    case xltypeInt:
        own = FromOper(&source);
        // An array operand without cells comes back from FromOper as an error value and so takes
        // the single-cell way.
        if (own.kind == Cell::Kind::Array) {
            rows = own.rows;
            columns = own.columns;
            for (const Cell& c : own.cells) cells.push_back(&c);
        } else {
            cells.push_back(&own);
        }
        break;
    default: return xlretInvXloper;
    }
    if (target == xltypeMulti) {
        auto storage = std::make_unique<Storage>();
        storage->cells.resize(cells.size());
        for (std::size_t i = 0; i < cells.size(); ++i) storage->cells[i] = ToOper(*cells[i], storage->texts, false);
        operRes->xltype = xltypeMulti;
        operRes->val.array.lparray = storage->cells.data();
        operRes->val.array.rows = rows;
        operRes->val.array.columns = columns;
        // std::move alone does not empty storage, so the key is still read from it; ownership
        // passes in the assignment, and the cells keep their address.
        allocations_[storage->cells.data()] = std::move(storage);
        return xlretSuccess;
    }
    // Exists on every path: ranges and arrays have at least one cell here, and a plain value adds
    // itself.
    const Cell& first = *cells.front();
    if (target == xltypeNum && first.kind == Cell::Kind::Number) {
        operRes->xltype = xltypeNum;
        operRes->val.num = first.number;
        return xlretSuccess;
    }
    if (target == xltypeStr && (first.kind == Cell::Kind::Text || first.kind == Cell::Kind::Number)) {
        auto storage = std::make_unique<Storage>();
        operRes->xltype = xltypeStr;
        operRes->val.str = storage->texts.Add(first.kind == Cell::Kind::Text ? first.text : NumberText(first.number));
        allocations_[operRes->val.str] = std::move(storage);
        return xlretSuccess;
    }
    // There is no parsing of texts into numbers and no conversion of Booleans or errors; such
    // requests end here.
    return xlretFailed;
}

// ---- cells between our sheet and the add-in ----

xlOper12 SheetHost::ToOper(const Cell& c, CountedTexts& Keep, bool PlaceArrays)
{
    // The operand does not own what it points to: a text lies in Keep and a range on the sheet,
    // and both must last as long as the operand is used.
    xlOper12 o{};
    switch (c.kind) {
    // An empty cell passed as an argument is a missing one, but within an array it is a blank
    // cell. The flag affects this case alone; arrays are placed whatever its value.
    case Cell::Kind::Empty: o.xltype = PlaceArrays ? xltypeMissing : xltypeNil; break;
    case Cell::Kind::Number:
        o.xltype = xltypeNum;
        o.val.num = c.number;
        break;
    case Cell::Kind::Text:
        o.xltype = xltypeStr;
        o.val.str = Keep.Add(c.text);
        break;
    case Cell::Kind::Error:
        o.xltype = xltypeErr;
        o.val.err = c.error;
        break;
    case Cell::Kind::Boolean:
        o.xltype = xltypeBool;
        o.val.xbool = c.boolean ? 1 : 0;
        break;
    case Cell::Kind::Array: {
        // A range argument is a reference to the cells placed on the sheet.
        std::int32_t row = 0;
        // The new block goes below all others so that ranges never overlap: after blocks of 3 and
        // 2 rows the next starts at row 5.
        for (const Block& b : sheet_) row = std::max(row, b.row + b.value->rows);
        sheet_.push_back({row, 0, &c});
        o.xltype = xltypeSRef;
        o.val.sref.count = 1;
        // The last row and column are inclusive, so 3 rows placed at row 5 span 5 to 7. An array
        // without rows or columns still gets a range of one cell, which reads as empty.
        o.val.sref.ref = {row, row + std::max(c.rows, 1) - 1, 0, std::max(c.columns, 1) - 1};
        break;
    }
    }
    return o;
}

// Copies everything out of the operand, so the cell remains usable after the add-in releases or
// reuses its memory.
Cell SheetHost::FromOper(const xlOper12* oper) const
{
    if (oper == nullptr) return Cell::Error(xlerrValue);
    switch (TypeOf(*oper)) {
    case xltypeNum: return Cell::Number(oper->val.num);
    case xltypeInt: return Cell::Number(oper->val.w);
    case xltypeStr: return Cell::Text(FromCounted(oper->val.str));
    case xltypeErr: return Cell::Error(oper->val.err);
    case xltypeBool: return Cell::Boolean(oper->val.xbool != 0);
    case xltypeMulti: {
        const auto& a = oper->val.array;
        if (a.lparray == nullptr || a.rows < 1 || a.columns < 1) return Cell::Error(xlerrValue);
        std::vector<Cell> cells;
        const std::size_t n = static_cast<std::size_t>(a.rows) * static_cast<std::size_t>(a.columns);
        for (std::size_t i = 0; i < n; ++i) {
            const xlOper12& e = a.lparray[i];
            // An array inside an array becomes an error cell, which keeps the recursion to one
            // level.
            cells.push_back(TypeOf(e) == xltypeMulti ? Cell::Error(xlerrValue) : FromOper(&e));
        }
        return Cell::Array(a.rows, a.columns, std::move(cells));
    }
    // Nil and missing operands end up here, and so do references, which are not followed.
    default: return Cell::Empty();
    }
}

// ---- calling a worksheet function ----

const SheetHost::Callable* SheetHost::Find(std::string_view Name) const
{
    // Register stores the names in upper case, so the lookup has to convert in the same way.
    const auto it = callables_.find(Upper(Name));
    return it == callables_.end() ? nullptr : it->second.get();
}

namespace {

// An empty cell counts as 0 and a Boolean as 1 or 0. A text must be a number from end to end: 12
// is taken, 12 with a blank behind it is not. Errors and arrays give nothing, and Call decides
// what to answer.
std::optional<double> AsDouble(const Cell& c)
{
    switch (c.kind) {
    case Cell::Kind::Empty: return 0.0;
    case Cell::Kind::Number: return c.number;
    case Cell::Kind::Boolean: return c.boolean ? 1.0 : 0.0;
    case Cell::Kind::Text: {
        double v = 0.0;
        const auto r = std::from_chars(c.text.data(), c.text.data() + c.text.size(), v);
        if (!c.text.empty() && r.ec == std::errc() && r.ptr == c.text.data() + c.text.size()) return v;
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

std::optional<std::string> AsText(const Cell& c)
{
    switch (c.kind) {
    case Cell::Kind::Empty: return std::string();
    case Cell::Kind::Text: return c.text;
    case Cell::Kind::Number: return NumberText(c.number);
    case Cell::Kind::Boolean: return std::string(c.boolean ? "TRUE" : "FALSE");
    default: return std::nullopt;
    }
}

}  // namespace

// Calls a registered function by name. An unknown name gives xlerrName; too many arguments, or a
// type text that cannot be served, give xlerrValue. Fewer arguments than letters are allowed.
Cell SheetHost::Call(std::string_view Name, const std::vector<Cell>& Args)
{
    const Callable* f = Find(Name);
    if (f == nullptr || f->procedure == nullptr) return Cell::Error(xlerrName);
    const std::string& letters = f->letters;
    if (!f->ready || Args.size() > letters.size()) return Cell::Error(xlerrValue);

    // Storage for the arguments, kept until the call returns.
    CountedTexts& texts = callTexts_;
    texts.Clear();
    // Arrays of fixed size, because values and pointers hold addresses of their elements, which a
    // growing container could move.
    std::array<xlOper12, MaxCallArguments> cells{};
    std::array<double, MaxCallArguments> doubles{};
    std::array<std::int32_t, MaxCallArguments> ints{};
    std::array<std::array<unsigned char, 256>, MaxCallArguments> counted;  // written as far as used
    std::array<void*, MaxCallArguments> pointers{};
    std::array<void*, MaxCallArguments> values{};
    static const Cell missing;

    // The arrays placed for this call refer to Args: they leave the sheet
    // with the call, on every way out.
    sheet_.clear();
    struct Unplace {
        std::vector<Block>& sheet;
        ~Unplace() { sheet.clear(); }
    } unplace{sheet_};
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // An argument left out acts like an empty cell: 0 for B and A, an empty text for D, a
        // missing operand for Q.
        const Cell& arg = i < Args.size() ? Args[i] : missing;
        switch (letters[i]) {
        case 'B': {
            const auto v = AsDouble(arg);
            // An error passed where a number is needed becomes the result, without the function
            // being called; anything else unusable gives xlerrValue.
            if (!v) return arg.kind == Cell::Kind::Error ? arg : Cell::Error(xlerrValue);
            doubles[i] = *v;
            values[i] = &doubles[i];
            break;
        }
        case 'A': {
            const auto v = AsDouble(arg);
            if (!v) return arg.kind == Cell::Kind::Error ? arg : Cell::Error(xlerrValue);
            ints[i] = *v != 0.0 ? 1 : 0;
            values[i] = &ints[i];
            break;
        }
        case 'D': {
            const auto t = AsText(arg);
            if (!t) return arg.kind == Cell::Kind::Error ? arg : Cell::Error(xlerrValue);
            // The length has to fit in the single leading byte, so a text of 300 bytes is cut to
            // 255, which with that byte fills the buffer exactly. No terminator is written.
            const std::size_t n = std::min<std::size_t>(t->size(), 255);
            counted[i][0] = static_cast<unsigned char>(n);
            std::memcpy(counted[i].data() + 1, t->data(), n);
            pointers[i] = counted[i].data();
            // libffi wants the address of each argument's value; here the value is itself a
            // pointer, hence the address of the pointer.
            values[i] = &pointers[i];
            break;
        }
        case 'Q': {
            // Errors and arrays do reach the function through Q, unlike the other letters, which
            // answer for it or reject them.
            cells[i] = ToOper(arg, texts, true);
            pointers[i] = &cells[i];
            values[i] = &pointers[i];
            break;
        }
        default: return Cell::Error(xlerrValue);
        }
    }

    void* result = nullptr;
    ffi_call(const_cast<ffi_cif*>(&f->cif), reinterpret_cast<void (*)()>(f->procedure), &result, values.data());
    // Copied before the locals and the placed ranges go, as the result may point into them.
    return FromOper(static_cast<xlOper12*>(result));
}

// Prepares an operand that outlives this call, until ClearArguments. The value is copied first
// because a placed array refers to its cell, which must be the kept copy and not the caller's.
// Call empties the sheet, so an array prepared here has to be used before the next Call.
xlOper12* SheetHost::Argument(const Cell& Value)
{
    argumentCells_.push_back(Value);
    arguments_.push_back(ToOper(argumentCells_.back(), argumentTexts_, true));
    return &arguments_.back();
}

void SheetHost::ClearArguments()
{
    // These go together: operands point to the texts and placed blocks to the cells. Addresses
    // returned by Argument are void afterwards.
    arguments_.clear();
    argumentTexts_.Clear();
    argumentCells_.clear();
    sheet_.clear();
}

Cell SheetHost::Evaluate(std::string_view FormulaText)
{
    std::string error;
    const auto f = ParseFormula(FormulaText, error);
    // The parser's message is dropped here, so a malformed formula looks the same as an unknown
    // function name.
    if (!f) return Cell::Error(xlerrName);
    return Call(f->name, f->arguments);
}

}  // namespace kx::sheet

// ---- the host's entries that the add-in looks up in the process ----

extern "C" __attribute__((visibility("default"))) std::int32_t MdCallBack12(std::int32_t xlfn, std::int32_t count,
                                                                          xlOper12** opers, xlOper12* operRes)
{
    kx::sheet::SheetHost* host = kx::sheet::SheetHost::Current();
    if (host == nullptr) return kx::xl::xlretFailed;
    // An exception must not unwind through the add-in's frames, so a failure such as running out
    // of memory becomes a return code.
    try {
        return host->Callback(xlfn, count, opers, operRes);
    } catch (...) {
        return kx::xl::xlretFailed;
    }
}

extern "C" __attribute__((visibility("default"))) void KxHostShowMessage(const char* Text)
{
    // Constructing a string from a null pointer is undefined, so a null text is shown as an empty
    // message.
    const std::string text = Text != nullptr ? Text : "";
    if (kx::sheet::SheetHost* host = kx::sheet::SheetHost::Current()) host->Notify(text);
    else std::fprintf(stderr, "%s\n", text.c_str());
}
