// The network figure: an edge list drawn as a graph, the nodes on an ellipse
// or at stated coordinates, with the nodes that the answer names filled, the
// nodes that other inputs name ringed, and one answer number per node.
#include "figures/network.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "figures/answer_figures.h"
#include "figures/svg.h"
#include "figures/texts.h"
#include "text/number.h"
#include "text/utf8.h"

namespace qv {

namespace {

// Collects edges, derives the node list from their ends, and writes the graph as SVG text with a
// title and a caption. The node list, in order of first appearance, is the shared index:
// positions, numbers under the nodes and all name lookups refer to it, so it must be complete
// before any of them is built. Coordinates and marks are then read from the inputs and the answer,
// and are accepted only where they agree with that list. Drawing comes last, edges before nodes,
// and the caption describes the marks that were found. Too many edges or nodes, or none at all,
// give no figure.
struct NetEdge {
    std::string from, to;
    std::optional<double> weight;
};

// A linear search is enough here: at most 60 edges reach the node list, so it never holds more
// than 120 names.
bool contains(const std::vector<std::string>& xs, std::string_view x) {
    return std::find(xs.begin(), xs.end(), x) != xs.end();
}

// A JSON string's text, or the decimal text of a whole number that fits 64 bits.
std::optional<std::string> mark_text(const json::Value& v) {
    if (const std::string* s = v.if_string()) return *s;
    // Whole numbers become decimal text so that an answer of 3 can match a node named "3".
    if (const json::Number* n = v.if_number())
        if (std::optional<int64_t> i = n->to_int64()) return std::to_string(*i);
    return std::nullopt;
}

}  // namespace

std::vector<std::string> split_pieces(std::string_view text, std::string_view separators) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // The test is <= because start becomes size + 1 after the last piece, which ends the loop. For
    // "a, b;;c" split at ",; " the empty pieces between neighbouring separators are dropped and
    // "a", "b", "c" remain. An empty text takes one pass and gives an empty list.
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(separators, start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view piece = utf8::trim(text.substr(start, end - start));
        if (!piece.empty()) out.emplace_back(piece);
        start = end + 1;
    }
    return out;
}

std::optional<uint64_t> node_row_number(std::string_view name) {
    std::size_t i = 0;
    if (i < name.size() && name[i] == '+') ++i;
    // Catches both an empty name and a lone "+", which would otherwise read as 0.
    if (i == name.size()) return std::nullopt;
    uint64_t n = 0;
    for (; i < name.size(); ++i) {
        const char c = name[i];
        if (c < '0' || c > '9') return std::nullopt;
        const uint64_t d = static_cast<uint64_t>(c - '0');
        // Tests before multiplying, since unsigned arithmetic would wrap silently. With n =
        // 1844674407370955161 a next digit of 5 gives exactly UINT64_MAX and passes, while 6 is
        // refused.
        if (n > (UINT64_MAX - d) / 10) return std::nullopt;
        n = n * 10 + d;
    }
    return n;
}

std::pair<double, double> ellipse_position(std::size_t i, std::size_t n) {
    // Subtracting a quarter turn puts node 0 at the top, and as y grows downwards in SVG the nodes
    // run clockwise. For n = 4 the first is at (300, 56) and the second at (436.25, 165). n must
    // not be 0.
    const double t = (static_cast<double>(i) * 2 * std::numbers::pi) / static_cast<double>(n) - std::numbers::pi / 2;
    return {300 + 136.25 * std::cos(t), 165 + 109 * std::sin(t)};
}

std::vector<std::pair<double, double>> coordinate_positions(const std::vector<std::pair<double, double>>& xy) {
    PlaneBox box;
    // The box has to see every point before the axes are taken from it, hence two passes. The
    // output keeps the order of the input, so index i still means the same node.
    for (const auto& [x, y] : xy) box.take(x, y);
    const auto [xa, ya] = box.square_axes();
    std::vector<std::pair<double, double>> out;
    for (const auto& [x, y] : xy) out.emplace_back(axis_position(xa, x), axis_position(ya, y));
    return out;
}

std::optional<FigureContent> network_figure(const PlanContext& ctx) {
    // The edges: a stated edge list first, else the answer's lists of pairs.
    std::vector<NetEdge> edges;
    std::string network;
    bool computed = false, stated = false;
    for (std::size_t at = 0; at < ctx.inputs.size(); ++at) {
        const InputInfo* info = find_info(ctx.inputs_info, ctx.inputs[at].symbol);
        if (!info || info->type != "edges") continue;
        const CoercedInput* r = read_input(ctx, at, CoercedInput::Kind::Edges);
        if (!r) continue;
        for (const Edge& e : r->as_edges()) edges.push_back(NetEdge{e.u, e.v, e.weight});
        // An edge list that reads but is empty leaves stated false, so the answer's lists are
        // tried next. The loop ends either way, because the first readable list is the one that
        // counts.
        if (!edges.empty()) {
            network = ctx.inputs[at].symbol;
            stated = true;
        }
        break;
    }
    if (!stated) {
        computed = true;
        for (const FigureValue& v : ctx.values) {
            if (v.name.find("edge") == std::string::npos) continue;
            const json::Array* a = v.value.if_array();
            if (!a) continue;
            for (std::size_t i = 0; i < a->size() && i < kNetworkMaxEdges; ++i) {
                const json::Array* pair = (*a)[i].if_array();
                // One entry that is not a list of at least two items drops the whole figure, not
                // just that edge.
                if (!pair || pair->size() < 2) return std::nullopt;
                // Strings are taken without quotes and other values as their JSON text, so the
                // pair [0, 1] links the nodes "0" and "1".
                auto text = [](const json::Value& x) { return x.is_string() ? std::string(x.as_string()) : json::write(x); };
                edges.push_back(NetEdge{text((*pair)[0]), text((*pair)[1]), std::nullopt});
            }
            network = v.name;
        }
    }
    if (edges.empty() || edges.size() > kNetworkMaxEdges) return std::nullopt;
    std::vector<std::string> nodes;
    // Edges A-B and B-C give the nodes A, B, C. Every edge end gets into the list, which the
    // position lookup further down depends on.
    for (const NetEdge& e : edges)
        for (const std::string* name : {&e.from, &e.to})
            if (!contains(nodes, *name)) nodes.push_back(*name);
    if (nodes.size() > kNetworkMaxNodes) return std::nullopt;

    // Coordinates from the last two-column matrix input whose rows every node names.
    std::optional<std::vector<std::pair<double, double>>> coordinates;
    for (std::size_t at = 0; at < ctx.inputs.size(); ++at) {
        const InputInfo* info = find_info(ctx.inputs_info, ctx.inputs[at].symbol);
        if (!info || info->type != "matrix") continue;
        const CoercedInput* r = read_input(ctx, at, CoercedInput::Kind::Matrix);
        if (!r) continue;
        const CoercedInput::Matrix& rows = r->as_matrix();
        if (rows.empty() || rows.front().size() != 2) continue;
        std::vector<std::pair<double, double>> xy;
        for (const std::string& node : nodes) {
            const std::optional<uint64_t> row = node_row_number(node);
            // Rows count from 0. Each row's width is checked because only the first row was
            // checked above. Breaking off leaves xy shorter than nodes, and the size test after
            // the loop then rejects this matrix.
            if (!row || *row >= rows.size() || rows[*row].size() < 2) break;
            xy.emplace_back(rows[*row][0], rows[*row][1]);
        }
        // There is no break after a match, so a later matrix that fits replaces an earlier one.
        if (xy.size() == nodes.size()) coordinates = std::move(xy);
    }

    // Marks from the answer.
    std::vector<std::string> filled, ringed;
    std::optional<std::pair<std::string, std::vector<std::string>>> node_values;
    static constexpr std::string_view kMarkWords[] = {"best", "most", "node", "nearest", "farthest"};
    for (const FigureValue& v : ctx.values) {
        if (const json::Array* a = v.value.if_array()) {
            if (a->empty() || a->size() > 64) continue;
            std::vector<std::optional<std::string>> texts;
            bool all_nodes = true, all_numbers = true;
            for (const json::Value& e : *a) {
                texts.push_back(mark_text(e));
                // The test of texts.back() has to come before it is dereferenced, as an entry such
                // as a nested list has no text.
                all_nodes = all_nodes && texts.back() && contains(nodes, *texts.back());
                all_numbers = all_numbers && finite_number(e).has_value();
            }
            // A list becomes the numbers under the nodes only if it has one finite number per node
            // and does not consist of node names alone. With nodes "0", "1", "2" the list [2, 0,
            // 1] is not taken as values, but [0, 1.5, 4] is. The first such list wins, and the
            // equal length makes every node index valid in it.
            if (a->size() == nodes.size() && all_numbers && !node_values && !all_nodes) {
                std::vector<std::string> shown;
                for (const json::Value& e : *a) shown.push_back(format_sig(*finite_number(e), 3));
                node_values.emplace(v.name, std::move(shown));
            } else if (all_nodes && a->size() < nodes.size()) {
                // Every text here is present, because all_nodes holds only if each entry had one.
                // A list as long as the node list does not get here, since filling every node
                // would single out none.
                for (const auto& t : texts)
                    if (!contains(filled, *t)) filled.push_back(*t);
            }
            continue;
        }
        std::optional<std::string> t;
        if (v.value.is_string() || v.value.is_number()) t = mark_text(v.value);
        if (!t || !contains(nodes, *t)) continue;
        bool named = false;
        // A single value needs a telling name as well as a matching text; otherwise a count of 3
        // would fill the node "3" by coincidence.
        for (std::string_view w : kMarkWords) named = named || v.name.find(w) != std::string::npos;
        if (named) filled.push_back(*t);
    }

    // Marks from the other inputs.
    for (const NamedInput& in : ctx.inputs) {
        if (in.symbol == network) continue;
        const InputInfo* info = find_info(ctx.inputs_info, in.symbol);
        if (!info) continue;
        const std::string text = input_text(in.value).value_or("");
        std::vector<std::string> tokens;
        if (info->type == "text" || info->type == "integer" || info->type == "vector")
            tokens = split_node_tokens(text);
        else if (info->type == "number")
            tokens.emplace_back(utf8::trim(text));
        else
            continue;
        // An input that names as many nodes as the graph has, or more, singles out none and is
        // passed over.
        if (tokens.empty() || tokens.size() >= nodes.size()) continue;
        bool all = true;
        // One unknown word rejects the whole input, so free text that happens to contain a node
        // name leaves no stray ring.
        for (const std::string& tok : tokens) all = all && contains(nodes, tok);
        if (!all) continue;
        for (const std::string& tok : tokens)
            if (!contains(ringed, tok)) ringed.push_back(tok);
    }

    std::vector<std::pair<double, double>> pos;
    if (coordinates) pos = coordinate_positions(*coordinates);
    else
        for (std::size_t i = 0; i < nodes.size(); ++i) pos.push_back(ellipse_position(i, nodes.size()));
    // The lookup has no case for a missing name: it relies on nodes holding both ends of every
    // edge, and on pos having one entry per node.
    auto at = [&](const std::string& name) {
        return pos[static_cast<std::size_t>(std::find(nodes.begin(), nodes.end(), name) - nodes.begin())];
    };

    std::string body;
    draw_corner_note(body, ctx.summary);
    const bool weights_shown = edges.size() <= kNetworkWeightedEdges;
    bool some_weight = false;
    // SVG paints later elements over earlier ones, so the lines are written first and the node
    // circles cover their ends.
    for (const NetEdge& e : edges) {
        const auto [x1, y1] = at(e.from);
        const auto [x2, y2] = at(e.to);
        body += "<line class=\"qvp-k\" x1=\"" + fixed1(x1) + "\" y1=\"" + fixed1(y1) + "\" x2=\"" + fixed1(x2) +
                "\" y2=\"" + fixed1(y2) + "\"/>";
        if (e.weight) some_weight = true;
        // With more than 30 edges no weights are written. A weight sits at the middle of its line,
        // shifted 4 right and 4 up so that it does not lie on the stroke.
        if (weights_shown && e.weight)
            body += "<text class=\"qvp-vt\" x=\"" + fixed1((x1 + x2) / 2 + 4) + "\" y=\"" + fixed1((y1 + y2) / 2 - 4) +
                    "\" text-anchor=\"middle\">" + xml_escape(sig4(*e.weight)) + "</text>";
    }
    // Up to 16 nodes get radius 13, more get 9. The ring is 5 wider, so 18 or 14, and stays
    // visible round the dot.
    const double r = nodes.size() <= 16 ? 13 : 9;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const std::string x = fixed1(pos[i].first), y = fixed1(pos[i].second);
        if (contains(ringed, nodes[i]))
            body += "<circle class=\"qvp-k\" cx=\"" + x + "\" cy=\"" + y + "\" r=\"" + fixed1(r + 5) + "\"/>";
        body += "<circle class=\"" + std::string(contains(filled, nodes[i]) ? "qvp-d" : "qvp-d4") + "\" cx=\"" + x +
                "\" cy=\"" + y + "\" r=\"" + (r == 13 ? "13" : "9") + "\"/>";
        // The label sits on the dot: white reads at 4.5:1 or more on the pink
        // dot and black on the grey one, in both themes, where the theme's
        // label grey does not.
        body += "<text class=\"qvp-bt\" x=\"" + x + "\" y=\"" + fixed1(pos[i].second + 4.5) +
                "\" text-anchor=\"middle\" style=\"fill:" + (contains(filled, nodes[i]) ? "#ffffff" : "#000000") +
                "\">" + xml_escape(shorten(nodes[i], 4)) + "</text>";
        // The offset of r + 15 from the centre keeps the number below the dot: 28 down for large
        // dots, 24 for small ones.
        if (node_values)
            body += "<text class=\"qvp-vt\" x=\"" + x + "\" y=\"" + fixed1(pos[i].second + r + 15) +
                    "\" text-anchor=\"middle\">" + xml_escape(node_values->second[i]) + "</text>";
    }

    FigureContent out;
    out.body = std::move(body);
    out.title = computed ? "The computed " + network + " as a graph"
                         : "The network of " + network + " (" + std::to_string(nodes.size()) + " nodes, " +
                               std::to_string(edges.size()) + " edges)";
    // The weights are mentioned only if at least one exists and the edge count allowed them to be
    // written, so the caption matches the drawing.
    std::string cap = "The " + std::to_string(edges.size()) + " edges as given" +
                      (some_weight && weights_shown ? " (weights written on them)" : "") + ", drawn " +
                      (coordinates ? "at the given coordinates" : "with the nodes on a circle") + ".";
    if (!filled.empty()) cap += " Filled: nodes named by the answer (" + join(filled, ", ") + ").";
    if (!ringed.empty()) cap += " Ringed: nodes named in the inputs (" + join(ringed, ", ") + ").";
    if (node_values) cap += " Under each node: its " + node_values->first + ".";
    out.caption = std::move(cap);
    return out;
}

}  // namespace qv
