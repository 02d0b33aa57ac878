// Least-cost assignment of n rows to n columns (n up to 12), and the assignments that follow
// it in order of cost (Murty's partition of the solution space).
#pragma once

#include <array>
#include <cstddef>
#include <queue>
#include <vector>

constexpr int kMaxAssignment = 12;
using CostMatrix = std::array<std::array<double, kMaxAssignment>, kMaxAssignment>;
// A cost at least this high forbids a pair.
constexpr double kForbiddenCost = 1e12;

struct Assignment {
  std::array<int, kMaxAssignment> column{};  // row -> column
  double cost = 0;
  // Dual prices: u[row] + v[column] <= cost[row][column], equal on the pairs taken, so
  // cost[r][c] - u[r] - v[c] is a lower bound on what taking pair (r, c) adds.
  std::array<double, kMaxAssignment> u{}, v{};
};

// False when every assignment takes a forbidden pair.
bool SolveAssignment(const CostMatrix& cost, int n, Assignment& out);

// Hands out the assignments of a matrix one by one, cheapest first.
class AssignmentSequence {
 public:
  AssignmentSequence(const CostMatrix& cost, int n);

  // False when none are left.
  bool Next(Assignment& out);
  // The cost of the assignment Next would hand out; kForbiddenCost when none is left.
  double NextCost() const;

 private:
  struct Node {
    CostMatrix cost;
    int fixedRows;  // rows 0..fixedRows-1 of `order` are forced to their columns
    std::array<int, kMaxAssignment> order;  // the rows, forced ones first
    Assignment solution;
    bool operator<(const Node& other) const { return solution.cost > other.solution.cost; }
  };
  void Push(Node node);

  int n_;
  std::priority_queue<Node> queue_;
};
