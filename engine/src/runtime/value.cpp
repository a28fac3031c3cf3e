// Constructors, functions, truth values and identity of runtime values.
#include "runtime/value.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "runtime/compare.h"
#include "runtime/kind_hooks.h"
#include "text/utf8.h"

namespace qv {

namespace {

KindHooks g_hooks[5];
KindHooks g_no_hooks;

// The items of an iterable value as set() reads them. This is what
// iter_items gives for these kinds; the set constructor keeps its own copy so
// that the value layer does not depend on the iteration module.
Expected<std::vector<PyValue>> set_source_items(const PyValue& v) {
    switch (v.tag()) {
        case Tag::List: return std::vector<PyValue>(v.list_items());
        case Tag::Tuple: return std::vector<PyValue>(v.tuple_items());
        case Tag::Set: return std::vector<PyValue>(v.set_items());
        case Tag::Dict: {
            std::vector<PyValue> keys;
            keys.reserve(v.dict_items().size());
            for (const auto& kv : v.dict_items()) keys.push_back(kv.first);
            return keys;
        }
        case Tag::Str: {
            const std::string& s = v.as_str();
            std::vector<PyValue> chars;
            size_t i = 0;
            while (i < s.size()) {
                size_t j = i;
                utf8::next(s, j);
                chars.push_back(make_str(std::string_view(s).substr(i, j - i)));
                i = j;
            }
            return chars;
        }
        default: return type_error("object is not iterable");
    }
}

// Rust-style debug quoting of an error message.
void append_debug_quoted(std::string& out, const std::string& msg) {
    static const char* hex = "0123456789abcdef";
    out += '"';
    size_t i = 0;
    while (i < msg.size()) {
        unsigned char c = static_cast<unsigned char>(msg[i]);
        if (c == '"') out += "\\\"";
        else if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (c == 0) out += "\\0";
        else if (c < 0x20 || c == 0x7F) {
            out += "\\u{";
            if (c >= 16) out += hex[c >> 4];
            out += hex[c & 15];
            out += '}';
        } else if (c == 0xC2 && i + 1 < msg.size() && static_cast<unsigned char>(msg[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(msg[i + 1]) <= 0x9F) {
            // C1 control characters U+0080 .. U+009F
            unsigned char d = static_cast<unsigned char>(msg[i + 1]);
            out += "\\u{";
            out += hex[d >> 4];
            out += hex[d & 15];
            out += '}';
            ++i;
        } else {
            out += static_cast<char>(c);
        }
        ++i;
    }
    out += '"';
}

}  // namespace

KindHooks& kind_hooks(Tag t) noexcept {
    switch (t) {
        case Tag::Pattern: return g_hooks[0];
        case Tag::Match: return g_hooks[1];
        case Tag::Expr: return g_hooks[2];
        case Tag::Poly: return g_hooks[3];
        case Tag::Mpf: return g_hooks[4];
        default: return g_no_hooks;
    }
}

// ---- constructors ----

PyValue make_str(std::string_view utf8) { return PyValue::adopt(Tag::Str, new StrBox(std::string(utf8))); }

PyValue make_str_owned(std::string utf8) { return PyValue::adopt(Tag::Str, new StrBox(std::move(utf8))); }

namespace {

// A released ListBox, kept by its thread for the next one. A thread's boxes
// are given back when it ends, and a box released after that (by a static
// value at exit) goes straight back.
struct FreeBox {
    FreeBox* next;
};

// Under AddressSanitizer every box goes back at once, so that a use after
// release is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kKeptBoxes = 0;
#else
constexpr std::size_t kKeptBoxes = 4096;
#endif
// Item buffers of at most this many values are kept, as many as boxes.
constexpr std::size_t kShortList = 16;

struct BoxCache {
    FreeBox* head = nullptr;
    std::size_t count = 0;
    // Emptied item buffers by their room (1 to kShortList values), at most
    // kKeptBoxes in all.
    std::vector<std::vector<PyValue>> buffers[kShortList + 1];
    std::size_t buffer_count = 0;
    ~BoxCache();
};

thread_local constinit bool box_cache_closed = false;
thread_local BoxCache box_cache;

BoxCache::~BoxCache() {
    box_cache_closed = true;
    while (head) {
        FreeBox* next = head->next;
        ::operator delete(static_cast<void*>(head), sizeof(ListBox));
        head = next;
    }
    count = 0;
}

}  // namespace

ListBox::~ListBox() {
    const std::size_t room = items.capacity();
    if (kKeptBoxes == 0 || room == 0 || room > kShortList || box_cache_closed) return;
    // The items go first: releasing them may release lists of their own.
    items.clear();
    BoxCache& cache = box_cache;
    if (cache.buffer_count >= kKeptBoxes) return;
    try {
        cache.buffers[room].push_back(std::move(items));
        ++cache.buffer_count;
    } catch (const std::bad_alloc&) {
        // Not kept, then: the buffer goes with the box.
    }
}

void* ListBox::operator new(std::size_t size) {
    if (size == sizeof(ListBox) && !box_cache_closed) {
        BoxCache& cache = box_cache;
        if (FreeBox* box = cache.head) {
            cache.head = box->next;
            --cache.count;
            return box;
        }
    }
    return ::operator new(size);
}

void ListBox::operator delete(void* p, std::size_t size) noexcept {
    if (size == sizeof(ListBox) && !box_cache_closed) {
        BoxCache& cache = box_cache;
        if (cache.count < kKeptBoxes) {
            cache.head = new (p) FreeBox{cache.head};
            ++cache.count;
            return;
        }
    }
    ::operator delete(p, size);
}

PyValue make_list(std::vector<PyValue> items) {
    auto* b = new ListBox;
    b->items = std::move(items);
    return PyValue::adopt(Tag::List, b);
}

PyValue make_tuple(std::vector<PyValue> items) {
    auto* b = new TupleBox;
    b->items = std::move(items);
    return PyValue::adopt(Tag::Tuple, b);
}

PyValue make_dict(std::vector<std::pair<PyValue, PyValue>> pairs) {
    auto* b = new DictBox;
    b->items = std::move(pairs);
    return PyValue::adopt(Tag::Dict, b);
}

PyValue make_float_list(std::span<const double> xs) {
    std::vector<PyValue> items;
    if (!xs.empty() && xs.size() <= kShortList && !box_cache_closed) {
        BoxCache& cache = box_cache;
        // The smallest kept room that holds the values, if one is near.
        const std::size_t least = xs.size();
        for (std::size_t room = least; room <= kShortList && room <= 2 * least; ++room) {
            std::vector<std::vector<PyValue>>& kept = cache.buffers[room];
            if (kept.empty()) continue;
            items = std::move(kept.back());
            kept.pop_back();
            --cache.buffer_count;
            break;
        }
    }
    items.reserve(xs.size());
    for (double x : xs) items.push_back(PyValue::real(x));
    return make_list(std::move(items));
}

std::vector<PyValue> dedup_values(std::vector<PyValue> items) {
    std::vector<PyValue> kept;
    kept.reserve(items.size());
    for (auto& item : items) {
        bool seen = false;
        for (const auto& k : kept) {
            if (values_equal(k, item)) {
                seen = true;
                break;
            }
        }
        if (!seen) kept.push_back(std::move(item));
    }
    return kept;
}

PyValue make_set_from_items(std::vector<PyValue> items) {
    auto* b = new SetBox;
    b->items = dedup_values(std::move(items));
    return PyValue::adopt(Tag::Set, b);
}

PyResult make_set(const PyValue& iterable) {
    auto items = set_source_items(iterable);
    if (!items.ok()) return std::move(items.error());
    return make_set_from_items(std::move(items.value()));
}

PyValue make_bigint(ExactInt v) { return PyValue::adopt(Tag::BigInt, new BigIntBox(std::move(v))); }

PyValue make_fraction(Rational v) { return PyValue::adopt(Tag::Fraction, new FractionBox(std::move(v))); }

PyValue make_function(FunctionBody body) { return PyValue::adopt(Tag::Function, new FunctionBox(std::move(body))); }

// ---- functions ----

namespace {

PyResult released_function() { return unsupported("function called after release"); }

// Keeps the box counted as running for the length of one call, and drops
// the body afterwards when a release arrived meanwhile.
struct ActiveCall {
    FunctionBox& box;
    explicit ActiveCall(FunctionBox& b) : box(b) { ++box.active; }
    ~ActiveCall() {
        if (--box.active == 0 && box.released) box.body = nullptr;
    }
};

}  // namespace

PyResult function_call(const PyValue& f, std::span<const PyValue> args) {
    if (!f.is(Tag::Function)) return type_error("object is not callable");
    PyValue hold = f;  // the body may drop the last other holder of f
    auto& box = hold.box_as<FunctionBox>();
    if (box.released || !box.body) return released_function();
    ActiveCall guard(box);
    return box.body(args);
}

PyResult function_call_once(const PyValue& f, std::span<const PyValue> args) {
    if (!f.is(Tag::Function)) return type_error("object is not callable");
    PyValue hold = f;
    auto& box = hold.box_as<FunctionBox>();
    if (box.released || !box.body) return released_function();
    PyResult r = [&] {
        ActiveCall guard(box);
        return box.body(args);
    }();
    function_release(hold);
    return r;
}

void function_release(const PyValue& f) {
    if (!f.is(Tag::Function)) return;
    auto& box = f.box_as<FunctionBox>();
    box.released = true;
    if (box.active == 0) {
        // Move the body out first: dropping the captures may release values
        // that lead back to this box.
        FunctionBody dead = std::move(box.body);
        box.body = nullptr;
    }
}

// ---- basic operations ----

const char* type_name(const PyValue& v) noexcept {
    switch (v.tag()) {
        case Tag::None: return "NoneType";
        case Tag::Bool: return "bool";
        case Tag::Int:
        case Tag::BigInt: return "int";
        case Tag::Float: return "float";
        case Tag::Complex: return "complex";
        case Tag::Fraction: return "Fraction";
        case Tag::Str: return "str";
        case Tag::List: return "list";
        case Tag::Tuple: return "tuple";
        case Tag::Dict: return "dict";
        case Tag::Set: return "set";
        case Tag::Function: return "function";
        case Tag::Pattern: return "re.Pattern";
        case Tag::Match: return "re.Match";
        case Tag::Expr: return "Expr";
        case Tag::Poly: return "Poly";
        case Tag::Mpf: return "mpf";
    }
    return "object";
}

bool truthy(const PyValue& v) noexcept {
    switch (v.tag()) {
        case Tag::None: return false;
        case Tag::Bool: return v.as_bool();
        case Tag::Int: return v.as_int() != 0;
        case Tag::BigInt: return true;
        case Tag::Float: return v.as_float() != 0.0;  // NaN != 0.0 holds
        case Tag::Complex: return v.re() != 0.0 || v.im() != 0.0;
        case Tag::Fraction: return !v.as_fraction().num().is_zero();
        case Tag::Str: return !v.as_str().empty();
        case Tag::List: return !v.list_items().empty();
        case Tag::Tuple: return !v.tuple_items().empty();
        case Tag::Dict: return !v.dict_items().empty();
        case Tag::Set: return !v.set_items().empty();
        case Tag::Function: return true;
        case Tag::Pattern:
        case Tag::Match:
        case Tag::Expr:
        case Tag::Poly:
        case Tag::Mpf: {
            auto fn = kind_hooks(v.tag()).truthy;
            return fn ? fn(v) : true;
        }
    }
    return true;
}

bool op_is(const PyValue& a, const PyValue& b) noexcept {
    switch (a.tag()) {
        case Tag::None: return b.is(Tag::None);
        case Tag::Bool: return b.is(Tag::Bool) && a.as_bool() == b.as_bool();
        case Tag::Int:
            // Only the small integers that Python caches are shared objects.
            return b.is(Tag::Int) && a.as_int() == b.as_int() && a.as_int() >= -5 && a.as_int() <= 256;
        case Tag::Str:
        case Tag::List:
        case Tag::Tuple:
        case Tag::Dict:
        case Tag::Set: return b.tag() == a.tag() && a.box() == b.box();
        default: return false;
    }
}

std::string py_error_debug(const PyError& e) {
    static const char* names[] = {"Value", "ZeroDivision", "Overflow", "Type", "Key", "Index", "Unsupported", "Other"};
    auto k = static_cast<size_t>(e.kind);
    std::string out = k < 8 ? names[k] : "Other";
    switch (e.kind) {
        case ErrKind::ZeroDivision:
        case ErrKind::Overflow:
        case ErrKind::Index: return out;
        default: break;
    }
    out += '(';
    append_debug_quoted(out, e.msg);
    out += ')';
    return out;
}

}  // namespace qv
