// The methods of List, Tuple, Dict and Set.
//
// Every method reads and checks its arguments and searches a snapshot of the
// receiver's items before it writes, so a failing call changes nothing and a
// container may be passed to its own methods (x.extend(x) doubles x).
#include <algorithm>
#include <string>
#include <vector>

#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/methods.h"
#include "runtime/text.h"

namespace qv {

namespace {

using Items = std::vector<PyValue>;

// Position of the first item equal to x, or -1.
int64_t find_equal(const Items& items, const PyValue& x) {
    // The scan goes front to back and stops at the first match, so among several equal items the
    // lowest position wins. An empty vector falls straight through to -1, which callers must test
    // before using the result as an index.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (values_equal(items[i], x)) return static_cast<int64_t>(i);
    return -1;
}

bool contains(const Items& items, const PyValue& x) { return find_equal(items, x) >= 0; }

// Shared by lists and tuples. Only the first argument is read, so the search always covers the
// whole snapshot, and an absent value is an error that quotes its repr rather than a -1 result.
PyResult seq_index(const Items& snapshot, std::span<const PyValue> args) {
    PyResult x = method_arg(args, 0, "index");
    if (!x.ok()) return x;
    const int64_t at = find_equal(snapshot, x.value());
    if (at < 0) return value_error(repr(x.value()) + " is not in list");
    return PyValue::integer(at);
}

// Visits every item with no early exit. A value that never occurs gives 0, not an error as in
// seq_index.
PyResult seq_count(const Items& snapshot, std::span<const PyValue> args) {
    PyResult x = method_arg(args, 0, "count");
    if (!x.ok()) return x;
    int64_t n = 0;
    for (const PyValue& item : snapshot)
        if (values_equal(item, x.value())) ++n;
    return PyValue::integer(n);
}

PyError unknown_method(std::string_view name) { return unsupported("method ." + std::string(name)); }

}  // namespace

// ---- List ----

PyResult list_method(const PyValue& list, std::string_view name, std::span<const PyValue> args) {
    // The receiver is const only as a handle: cell refers to the list's own storage, so each write
    // through it changes the list itself.
    Items& cell = list.list_items();
    if (name == "append") {
        PyResult x = method_arg(args, 0, name);
        if (!x.ok()) return x;
        cell.push_back(x.take());
        return PyValue::none();
    }
    if (name == "extend") {
        PyResult arg = method_arg(args, 0, name);
        if (!arg.ok()) return arg;
        // iter_items gathers the whole argument into a separate vector before the first push_back.
        // Pushing may reallocate cell, so reading the argument straight out of the same list while
        // growing it would not work.
        ItemsResult items = iter_items(arg.value());
        if (!items.ok()) return std::move(items.error());
        for (PyValue& item : items.value()) cell.push_back(std::move(item));
        return PyValue::none();
    }
    if (name == "insert") {
        PyResult i = method_arg(args, 0, name);
        if (!i.ok()) return i;
        // The value is fetched before the position is converted, so a missing second argument is
        // reported ahead of a position that is not an integer.
        PyResult x = method_arg(args, 1, name);
        if (!x.ok()) return x;
        Expected<int64_t> pos = to_i64(i.value());
        if (!pos.ok()) return std::move(pos.error());
        const int64_t len = static_cast<int64_t>(cell.size());
        // Positions out of range are clamped, never refused. With len 3, -1 becomes 2 (before the
        // last item), -10 becomes -7 and then 0, and 10 is cut to 3, which appends.
        int64_t p = pos.value() >= 0 ? pos.value() : std::max(len + pos.value(), int64_t{0});
        p = std::min(p, len);
        cell.insert(cell.begin() + p, x.take());
        return PyValue::none();
    }
    if (name == "remove") {
        PyResult x = method_arg(args, 0, name);
        if (!x.ok()) return x;
        const Items snapshot = cell;
        const int64_t at = find_equal(snapshot, x.value());
        // The position was found in the snapshot, so it is checked against the live size before it
        // is used on cell. Only the first equal item goes: removing 1 from [1, 2, 1] leaves [2,
        // 1].
        if (at < 0 || static_cast<std::size_t>(at) >= cell.size()) return value_error("list.remove(x): x not in list");
        cell.erase(cell.begin() + at);
        return PyValue::none();
    }
    if (name == "pop") {
        // Emptiness is tested before the argument is read, so popping from an empty list gives the
        // index error whatever was passed. It also keeps size() - 1 on the next line from wrapping
        // around.
        if (cell.empty()) return index_error();
        std::size_t p = cell.size() - 1;
        if (!args.empty()) {
            Expected<int64_t> i = to_i64(args[0]);
            if (!i.ok()) return std::move(i.error());
            const int64_t len = static_cast<int64_t>(cell.size());
            // Unlike insert, pop does not clamp. The length is added once: with len 3, -1 gives 2
            // and -3 gives 0, while -4 gives -1 and is refused, as is 3.
            const int64_t q = i.value() < 0 ? i.value() + len : i.value();
            if (q < 0 || q >= len) return index_error();
            p = static_cast<std::size_t>(q);
        }
        // The item must be moved out before erase, which shifts the later items down over its
        // slot.
        PyValue out = std::move(cell[p]);
        cell.erase(cell.begin() + static_cast<std::ptrdiff_t>(p));
        return out;
    }
    if (name == "index") return seq_index(Items(cell), args);
    if (name == "count") return seq_count(Items(cell), args);
    if (name == "copy") return make_list(Items(cell));
    if (name == "clear") {
        Items old;
        old.swap(cell);  // items are released after the cell is empty
        return PyValue::none();
    }
    if (name == "add") {
        PyResult x = method_arg(args, 0, name);
        if (!x.ok()) return x;
        // A list also answers add and update in the manner of a set: the value is appended only
        // when no equal item is present, so adding 2 to [1, 2] changes nothing.
        if (!contains(Items(cell), x.value())) cell.push_back(x.take());
        return PyValue::none();
    }
    if (name == "update") {
        PyResult arg = method_arg(args, 0, name);
        if (!arg.ok()) return arg;
        ItemsResult items = iter_items(arg.value());
        if (!items.ok()) return std::move(items.error());
        // The new contents are built aside and replace cell in one step. Each candidate is checked
        // against result, which already holds the items just added, so repeats in the argument
        // collapse while repeats already in the list stay: [1, 1] updated with [2, 2] gives [1, 1,
        // 2].
        Items result = cell;
        for (PyValue& item : items.value())
            if (!contains(result, item)) result.push_back(std::move(item));
        cell = std::move(result);
        return PyValue::none();
    }
    return unknown_method(name);
}

// ---- Tuple ----

PyResult tuple_method(const PyValue& tuple, std::string_view name, std::span<const PyValue> args) {
    if (name == "index") return seq_index(tuple.tuple_items(), args);
    if (name == "count") return seq_count(tuple.tuple_items(), args);
    return unknown_method(name);
}

// ---- Dict ----

PyResult dict_method(const PyValue& dict, std::string_view name, std::span<const PyValue> args) {
    auto& cell = dict.dict_items();
    // Finds a key by a linear scan over the pairs. The plain auto makes snapshot a copy, not a
    // reference, so the returned position belongs to that copy, and callers compare it with the
    // live size before indexing cell.
    auto key_index = [&](const PyValue& key) -> int64_t {
        const auto snapshot = cell;
        for (std::size_t i = 0; i < snapshot.size(); ++i)
            if (values_equal(snapshot[i].first, key)) return static_cast<int64_t>(i);
        return -1;
    };
    if (name == "get") {
        PyResult key = method_arg(args, 0, name);
        if (!key.ok()) return key;
        const int64_t at = key_index(key.value());
        if (at >= 0 && static_cast<std::size_t>(at) < cell.size()) return cell[static_cast<std::size_t>(at)].second;
        // Without a second argument a missing key gives None, so the caller cannot tell it from a
        // key whose stored value is None.
        return args.size() > 1 ? args[1] : PyValue::none();
    }
    if (name == "pop") {
        PyResult key = method_arg(args, 0, name);
        if (!key.ok()) return key;
        const int64_t at = key_index(key.value());
        if (at >= 0 && static_cast<std::size_t>(at) < cell.size()) {
            // The value is taken out before its pair is erased. The pairs behind it move down one
            // place, so the remaining order is kept.
            PyValue out = std::move(cell[static_cast<std::size_t>(at)].second);
            cell.erase(cell.begin() + at);
            return out;
        }
        // A default turns a missing key into a normal result, even when that default is None. Only
        // a call without one reaches the key error.
        if (args.size() > 1) return args[1];
        return key_error(repr(key.value()));
    }
    if (name == "keys" || name == "values") {
        // The result is a list filled at the time of the call, in stored order, not a live view:
        // keys added to the dict later do not appear in it.
        Items out;
        out.reserve(cell.size());
        for (const auto& kv : cell) out.push_back(name == "keys" ? kv.first : kv.second);
        return make_list(std::move(out));
    }
    if (name == "items") {
        Items out;
        out.reserve(cell.size());
        for (const auto& kv : cell) out.push_back(make_tuple({kv.first, kv.second}));
        return make_list(std::move(out));
    }
    if (name == "copy") return make_dict(cell);
    if (name == "clear") {
        auto old = std::move(cell);
        // A moved-from container is valid but its contents are unspecified, so clear() is what
        // guarantees an empty dict. The old pairs are released when the block ends, after cell is
        // already empty.
        cell.clear();
        return PyValue::none();
    }
    if (name == "update") {
        PyResult other = method_arg(args, 0, name);
        if (!other.ok()) return other;
        // Only another Dict is accepted; a list of pairs is refused before anything is written.
        if (!other.value().is(Tag::Dict)) return unsupported("dict.update with a non-dict");
        // Updating with itself would only rewrite every pair with its own value.
        if (other.value().box() == dict.box()) return PyValue::none();
        // The pairs are copied so that the loop does not walk storage while setitem is writing.
        const auto pairs = other.value().dict_items();
        for (const auto& kv : pairs) {
            PyStatus st = setitem(dict, kv.first, kv.second);
            if (!st.ok()) return std::move(st.error());
        }
        return PyValue::none();
    }
    return unknown_method(name);
}

// ---- Set ----

PyResult set_method(const PyValue& set, std::string_view name, std::span<const PyValue> args) {
    // A set is a plain vector whose items are kept distinct by searching before each push. That
    // makes membership linear, and code that writes to cell must keep the items distinct itself.
    Items& cell = set.set_items();
    const Items snapshot = cell;
    if (name == "add" || name == "remove" || name == "discard") {
        PyResult x = method_arg(args, 0, name);
        if (!x.ok()) return x;
        // One search serves all three names. For add, -1 means the value may be pushed; for the
        // other two, a position means it can be erased. An absent value is an error for remove and
        // a silent success for discard.
        const int64_t at = find_equal(snapshot, x.value());
        if (name == "add") {
            if (at < 0) cell.push_back(x.take());
        } else if (at >= 0) {
            cell.erase(cell.begin() + at);
        } else if (name == "remove") {
            return key_error(repr(x.value()));
        }
        return PyValue::none();
    }
    // All the arguments are gathered into vectors before any branch below writes, so an argument
    // that iter_items refuses returns here with cell untouched.
    std::vector<Items> others;
    others.reserve(args.size());
    for (const PyValue& a : args) {
        ItemsResult items = iter_items(a);
        if (!items.ok()) return std::move(items.error());
        others.push_back(std::move(items.value()));
    }
    auto missing = [&] { return type_error(std::string(name) + "() missing an argument"); };

    if (name == "pop") {
        if (cell.empty()) return key_error("'pop from an empty set'");
        // The item at the front leaves first, so a set stored as 3, 1 pops 3. Erasing the front
        // shifts the rest, which makes each pop linear in the size.
        PyValue out = std::move(cell.front());
        cell.erase(cell.begin());
        return out;
    }
    if (name == "clear") {
        Items old;
        old.swap(cell);
        return PyValue::none();
    }
    if (name == "copy") return make_set_from_items(snapshot);
    if (name == "union" || name == "update") {
        // Both names start from the receiver's items and differ only in where the result goes.
        // Checking against the growing result also drops repeats inside the arguments: 1, 2 joined
        // with [2, 3, 3] gives 1, 2, 3. With no arguments the result equals the receiver.
        Items result = snapshot;
        for (Items& items : others)
            for (PyValue& item : items)
                if (!contains(result, item)) result.push_back(std::move(item));
        if (name == "update") {
            cell = std::move(result);
            return PyValue::none();
        }
        return make_set_from_items(std::move(result));
    }
    if (name == "intersection" || name == "intersection_update" || name == "difference" ||
        name == "difference_update") {
        const bool inter = name.starts_with("intersection");
        Items result;
        // An intersection drops an item at the first argument that lacks it, a difference at the
        // first that holds it. For 1, 2, 3 with [2, 3] and [3], the intersection is 3 and the
        // difference is 1. With no arguments every item is kept.
        for (const PyValue& item : snapshot) {
            bool keep = true;
            for (const Items& items : others) {
                const bool in = contains(items, item);
                if (inter ? !in : in) { keep = false; break; }
            }
            if (keep) result.push_back(item);
        }
        if (name.ends_with("_update")) {
            cell = std::move(result);
            return PyValue::none();
        }
        return make_set_from_items(std::move(result));
    }
    if (name == "symmetric_difference") {
        if (others.empty()) return missing();
        Items result;
        for (const PyValue& item : snapshot)
            if (!contains(others[0], item)) result.push_back(item);
        // The argument may repeat an item, so seen lets each distinct one through once. For 1, 2
        // against [2, 3, 3], the first loop keeps 1 and this one adds a single 3.
        Items seen;
        for (const PyValue& item : others[0]) {
            if (contains(seen, item)) continue;
            seen.push_back(item);
            if (!contains(snapshot, item)) result.push_back(item);
        }
        return make_set_from_items(std::move(result));
    }
    if (name == "issubset" || name == "issuperset" || name == "isdisjoint") {
        if (others.empty()) return missing();
        const Items& other = others[0];
        bool answer = true;
        if (name == "issubset") {
            // Once answer is false, the && skips the remaining searches. An empty receiver never
            // enters the loop, so it counts as a subset of anything.
            for (const PyValue& item : snapshot) answer = answer && contains(other, item);
        } else if (name == "issuperset") {
            for (const PyValue& item : other) answer = answer && contains(snapshot, item);
        } else {
            for (const PyValue& item : snapshot) answer = answer && !contains(other, item);
        }
        return PyValue::boolean(answer);
    }
    return unsupported("method set." + std::string(name));
}

}  // namespace qv
