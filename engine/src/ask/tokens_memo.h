// A memory of what a pure function found in a question's tokens: every
// reading of a question asks again for what depends on its words alone.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "ask/words.h"

namespace qv {

// Whether a run of tokens is the one kept, word for word and mark for mark.
inline bool same_tokens(const std::vector<QuestionToken>& kept, Tokens tokens) {
    if (kept.size() != tokens.size()) return false;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const QuestionToken& a = kept[i];
        const QuestionToken& b = tokens[i];
        if (a.kind != b.kind || a.space_before != b.space_before || a.text != b.text || a.lower != b.lower) return false;
        if (!(a.value == b.value || (std::isnan(a.value) && std::isnan(b.value)))) return false;
    }
    return true;
}

// What a pure function found in the last few runs of tokens it read, per
// thread: every reading of a question asks for it again.
template <class T>
class TokensMemo {
public:
    template <class Compute>
    T& get(Tokens tokens, Compute&& compute) {
        for (std::size_t i = 0; i < used_; ++i)
            if (same_tokens(kept_[i].tokens, tokens)) return kept_[i].found;
        T found = compute(tokens);
        Kept& k = kept_[next_];
        next_ = (next_ + 1) % kept_.size();
        used_ = std::min(used_ + 1, kept_.size());
        k.tokens.assign(tokens.begin(), tokens.end());
        k.found = std::move(found);
        return k.found;
    }

private:
    struct Kept {
        std::vector<QuestionToken> tokens;
        T found;
    };
    std::array<Kept, 4> kept_;
    std::size_t used_ = 0, next_ = 0;
};

}  // namespace qv
