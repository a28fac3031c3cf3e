// The network figure's small routines: splitting an input's text into node
// names, reading a node name as a row number, and where the nodes go.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

inline constexpr std::size_t kNetworkMaxEdges = 60;
inline constexpr std::size_t kNetworkMaxNodes = 32;
inline constexpr std::size_t kNetworkWeightedEdges = 30;

// The pieces between the separators, trimmed, empty ones left out.
std::vector<std::string> split_pieces(std::string_view text, std::string_view separators);
// Node names split at ",", ";" and blanks.
inline std::vector<std::string> split_node_tokens(std::string_view text) { return split_pieces(text, ",; "); }
// A decimal unsigned whole number (optional "+", no blanks, fits 64 bits).
std::optional<uint64_t> node_row_number(std::string_view name);
// Node i of n on the ellipse round the middle of the figure, the first at the top.
std::pair<double, double> ellipse_position(std::size_t i, std::size_t n);
// Nodes at data coordinates, mapped into the plot area with one scale on
// both axes, centred.
std::vector<std::pair<double, double>> coordinate_positions(const std::vector<std::pair<double, double>>& xy);

}  // namespace qv
