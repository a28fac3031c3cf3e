/*
 * Turns a model document's list of uncomputed methods into checked records, and cuts a written
 * name into plain words. The reader passes each listed way of writing through the splitter, so the
 * stored forms are already lower case and cut up, and a text compared with them has to be cut the
 * same way. Reading stops at the first fault and returns its message, so a caller gets the whole
 * list or none of it.
 */
#include "model/methods_not_computed.h"

#include "model/pack.h"

namespace qv {

std::vector<std::string> written_form_words(std::string_view text) {
    std::vector<std::string> out;
    std::string word;
    auto end_word = [&] {
        // The move leaves `word` in an unspecified state, so the clear after it is what lets the
        // next word start empty. Skipping an empty word means a run of separators, such as " - ",
        // ends only one word.
        if (!word.empty()) out.push_back(std::move(word));
        word.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // U+2013 and U+2014 (dashes) and U+2019 (a curly apostrophe) are three bytes from E2 80.
        if (c == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80) {
            const unsigned char d = static_cast<unsigned char>(text[i + 2]);
            // Other characters that start with these two bytes stay in the word, copied as their
            // full three bytes.
            if (d == 0x93 || d == 0x94) end_word();
            else if (d != 0x99) word.append(text.substr(i, 3));
            // Together with the loop's own step this passes all three bytes.
            i += 2;
            continue;
        }
        // Only ASCII capitals are lowered; bytes of other characters are copied unchanged.
        if (c == ' ' || c == '\t' || c == '\n' || c == '-' || c == '/') end_word();
        else if (c == '\'') continue;
        else word.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c));
    }
    end_word();
    return out;
}

TextResult<std::vector<MethodNotComputed>> methods_not_computed_from_json(
    const json::Value& v, const std::function<bool(std::string_view)>& is_capability) {
    using R = TextResult<std::vector<MethodNotComputed>>;
    std::vector<MethodNotComputed> out;
    if (v.is_null()) return out;
    if (!v.is_object()) return R::fail("not_computed: expected an object");
    const json::Value& methods = v.get("methods");
    if (!methods.is_array()) return R::fail("not_computed: expected a list of methods");
    for (const json::Value& m : methods.items()) {
        MethodNotComputed method;
        method.name = pack_opt_str(m, "name");
        if (method.name.empty()) return R::fail("not_computed: a method without a name");
        // Names are compared exactly, so two that differ only in case both stand.
        for (const MethodNotComputed& seen : out)
            if (seen.name == method.name) return R::fail("not_computed: " + method.name + " is listed twice");
        for (const std::string& w : pack_str_list(m, "written")) {
            std::vector<std::string> words = written_form_words(w);
            // A form made only of separators, such as "-", yields no words and fails the reading
            // instead of being skipped.
            if (words.empty()) return R::fail("not_computed: " + method.name + " has an empty way of writing it");
            method.written.push_back(std::move(words));
        }
        if (method.written.empty()) return R::fail("not_computed: " + method.name + " says no way of writing it");
        method.closest = pack_str_list(m, "closest");
        if (method.closest.empty()) return R::fail("not_computed: " + method.name + " names no closest capability");
        for (const std::string& key : method.closest)
            if (!is_capability(key))
                return R::fail("not_computed: " + method.name + " names '" + key + "', which is no capability");
        out.push_back(std::move(method));
    }
    return out;
}

}  // namespace qv
