// The dynamic value of the runtime, its errors and results.
//
// A PyValue is a tag and a payload of at most two machine words. Numbers and
// booleans are inline; everything else is a reference-counted box. Counts are
// plain integers: a value and everything reachable from it stay on the thread
// that built it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "exact/exact.h"
#include "text/result.h"

namespace qv {

// Tag numbers are stable: other modules dispatch on this order.
enum class Tag : uint8_t {
    None = 0, Bool, Int, BigInt, Float, Complex, Fraction, Str, List, Tuple, Dict, Set,
    Function, Pattern, Match, Expr, Poly, Mpf,
};

enum class ErrKind : uint8_t { Value = 0, ZeroDivision, Overflow, Type, Key, Index, Unsupported, Other };

struct PyError {
    ErrKind kind;
    std::string msg;  // empty for ZeroDivision, Overflow and Index
};

inline PyError value_error(std::string m) { return {ErrKind::Value, std::move(m)}; }
inline PyError type_error(std::string m) { return {ErrKind::Type, std::move(m)}; }
inline PyError key_error(std::string m) { return {ErrKind::Key, std::move(m)}; }
inline PyError unsupported(std::string m) { return {ErrKind::Unsupported, std::move(m)}; }
inline PyError other_error(std::string m) { return {ErrKind::Other, std::move(m)}; }
inline PyError zero_division() { return {ErrKind::ZeroDivision, {}}; }
inline PyError overflow_error() { return {ErrKind::Overflow, {}}; }
inline PyError index_error() { return {ErrKind::Index, {}}; }

// Base of every shared payload. The count is not atomic on purpose.
struct Shared {
    uint32_t refs = 1;
    Shared() = default;
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;
    virtual ~Shared() = default;
};

class PyValue;
// A value or an error. Construction from either is implicit so that
// operations can `return value;` or `return error;`.
using PyResult = Result<PyValue, PyError>;

// Payload boxes of the variants defined elsewhere (regular expressions,
// symbolic expressions, polynomials, arbitrary-precision floats).
struct PatternBox;
struct MatchBox;
struct ExprBox;
struct PolyBox;
struct MpfBox;

class PyValue {
public:
    PyValue() noexcept : tag_(Tag::None) { u_.i = 0; }
    PyValue(const PyValue& o) noexcept : tag_(o.tag_) { copy_payload(o); retain(); }
    PyValue(PyValue&& o) noexcept : tag_(o.tag_) { copy_payload(o); o.tag_ = Tag::None; }
    PyValue& operator=(const PyValue& o) noexcept {
        if (this != &o) { o.retain_other(); release(); tag_ = o.tag_; copy_payload(o); }
        return *this;
    }
    PyValue& operator=(PyValue&& o) noexcept {
        if (this != &o) { release(); tag_ = o.tag_; copy_payload(o); o.tag_ = Tag::None; }
        return *this;
    }
    ~PyValue() { release(); }

    static PyValue none() noexcept { return PyValue(); }
    static PyValue boolean(bool b) noexcept { PyValue v; v.tag_ = Tag::Bool; v.u_.b = b; return v; }
    static PyValue integer(int64_t i) noexcept { PyValue v; v.tag_ = Tag::Int; v.u_.i = i; return v; }
    static PyValue real(double d) noexcept { PyValue v; v.tag_ = Tag::Float; v.u_.f = d; return v; }
    static PyValue complex(double re, double im) noexcept {
        PyValue v; v.tag_ = Tag::Complex; v.u_.c[0] = re; v.u_.c[1] = im; return v;
    }
    // Takes over one holder of `box`, whose dynamic type must match `tag`.
    static PyValue adopt(Tag tag, Shared* box) noexcept { PyValue v; v.tag_ = tag; v.u_.p = box; return v; }

    Tag tag() const noexcept { return tag_; }
    bool is(Tag t) const noexcept { return tag_ == t; }
    bool is_shared() const noexcept { return tag_ >= Tag::BigInt && tag_ != Tag::Float && tag_ != Tag::Complex; }

    bool as_bool() const noexcept { return u_.b; }
    int64_t as_int() const noexcept { return u_.i; }
    double as_float() const noexcept { return u_.f; }
    double re() const noexcept { return u_.c[0]; }
    double im() const noexcept { return u_.c[1]; }
    Shared* box() const noexcept { return u_.p; }

    const ExactInt& as_bigint() const noexcept;
    const Rational& as_fraction() const noexcept;
    const std::string& as_str() const noexcept;
    std::vector<PyValue>& list_items() const noexcept;   // List
    const std::vector<PyValue>& tuple_items() const noexcept;
    std::vector<std::pair<PyValue, PyValue>>& dict_items() const noexcept;
    std::vector<PyValue>& set_items() const noexcept;
    template <class Box> Box& box_as() const noexcept { return *static_cast<Box*>(u_.p); }

private:
    // Word by word: a payload just written as one 8-byte number is then read
    // back by an 8-byte load, which the store buffer forwards. A 16-byte copy
    // of the union would stall on every arithmetic result.
    void copy_payload(const PyValue& o) noexcept {
        u_.w[0] = o.u_.w[0];
        if (o.tag_ == Tag::Complex) u_.w[1] = o.u_.w[1];  // the only two-word payload
    }
    void retain() const noexcept { if (is_shared()) ++u_.p->refs; }
    void retain_other() const noexcept { retain(); }
    // GCC 12 loses track of the tag test after inlining into container code
    // and warns about the payload pointer of an inline value.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
    void release() noexcept {
        if (is_shared() && --u_.p->refs == 0) delete u_.p;
    }
#pragma GCC diagnostic pop

    Tag tag_;
    union U {
        bool b;
        int64_t i;
        double f;
        double c[2];
        Shared* p;
        uint64_t w[2];
    } u_;
};

using OptValue = std::optional<PyValue>;

// A plain value or an error, for operations whose success is not a PyValue
// (to_f64, to_i64, value_order, bigint_to_text, ...).
template <class T>
using Expected = Result<T, PyError>;

// What the mpf and symbolic operator hooks answer: a result, or nothing when
// neither operand is of their kind.
using HookResult = std::optional<PyResult>;

// ---- Payload boxes of this module ----

struct BigIntBox final : Shared { ExactInt v; explicit BigIntBox(ExactInt x) : v(std::move(x)) {} };
struct FractionBox final : Shared { Rational v; explicit FractionBox(Rational x) : v(std::move(x)) {} };
struct StrBox final : Shared { std::string s; explicit StrBox(std::string x) : s(std::move(x)) {} };
struct ListBox final : Shared {
    std::vector<PyValue> items;
    // Lists come and go by the thousand (a row of a table each); each
    // thread keeps some released boxes for its next ones.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
    // A short list's item buffer is kept too, for make_float_list.
    ~ListBox() override;
};
struct TupleBox final : Shared { std::vector<PyValue> items; };
struct DictBox final : Shared { std::vector<std::pair<PyValue, PyValue>> items; };
struct SetBox final : Shared { std::vector<PyValue> items; };

// A callable that owns its captured values. Releasing drops the captures
// (and with them any values they hold); a released function can no longer
// be called. A release during a call of the same function takes effect when
// that call returns, so a body never destroys itself while it runs.
using FunctionBody = std::function<PyResult(std::span<const PyValue> args)>;
struct FunctionBox final : Shared {
    FunctionBody body;
    uint32_t active = 0;    // calls under way
    bool released = false;
    explicit FunctionBox(FunctionBody b) : body(std::move(b)) {}
};

inline const ExactInt& PyValue::as_bigint() const noexcept { return static_cast<BigIntBox*>(u_.p)->v; }
inline const Rational& PyValue::as_fraction() const noexcept { return static_cast<FractionBox*>(u_.p)->v; }
inline const std::string& PyValue::as_str() const noexcept { return static_cast<StrBox*>(u_.p)->s; }
inline std::vector<PyValue>& PyValue::list_items() const noexcept { return static_cast<ListBox*>(u_.p)->items; }
inline const std::vector<PyValue>& PyValue::tuple_items() const noexcept { return static_cast<TupleBox*>(u_.p)->items; }
inline std::vector<std::pair<PyValue, PyValue>>& PyValue::dict_items() const noexcept {
    return static_cast<DictBox*>(u_.p)->items;
}
inline std::vector<PyValue>& PyValue::set_items() const noexcept { return static_cast<SetBox*>(u_.p)->items; }

// ---- Constructors ----

PyValue make_str(std::string_view utf8);
PyValue make_str_owned(std::string utf8);
PyValue make_list(std::vector<PyValue> items);
PyValue make_tuple(std::vector<PyValue> items);
PyValue make_dict(std::vector<std::pair<PyValue, PyValue>> pairs);  // caller supplies distinct keys
PyValue make_float_list(std::span<const double> xs);
PyResult make_set(const PyValue& iterable);
PyValue make_set_from_items(std::vector<PyValue> items);  // items deduplicated
PyValue make_bigint(ExactInt v);      // callers normalise first: see normalize_int
PyValue make_fraction(Rational v);
PyValue make_function(FunctionBody body);

std::vector<PyValue> dedup_values(std::vector<PyValue> items);

// ---- Functions ----

// Calls `f` with `args`. A released function answers Unsupported.
PyResult function_call(const PyValue& f, std::span<const PyValue> args);
// Calls, then releases the captures.
PyResult function_call_once(const PyValue& f, std::span<const PyValue> args);
void function_release(const PyValue& f);

// ---- Basic operations ----

const char* type_name(const PyValue& v) noexcept;
inline PyValue value_clone(const PyValue& v) noexcept { return v; }
bool truthy(const PyValue& v) noexcept;
bool op_is(const PyValue& a, const PyValue& b) noexcept;
std::string py_error_debug(const PyError& e);

}  // namespace qv
