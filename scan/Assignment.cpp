#include "scan/Assignment.h"

#include <limits>
#include <numeric>

// Shortest augmenting paths with potentials (the Hungarian method), O(n^3).
bool SolveAssignment(const CostMatrix& cost, int n, Assignment& out) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // 1-based, column 0 is the virtual start of each augmentation.
  std::array<double, kMaxAssignment + 1> u{}, v{}, least{};
  std::array<int, kMaxAssignment + 1> rowOf{}, previous{};
  std::array<bool, kMaxAssignment + 1> used{};
  for (int row = 1; row <= n; ++row) {
    rowOf[0] = row;
    int column = 0;
    least.fill(kInfinity);
    used.fill(false);
    do {
      used[column] = true;
      const int r = rowOf[column];
      double delta = kInfinity;
      int next = 0;
      for (int c = 1; c <= n; ++c) {
        if (used[c]) continue;
        const double reduced = cost[r - 1][c - 1] - u[r] - v[c];
        if (reduced < least[c]) {
          least[c] = reduced;
          previous[c] = column;
        }
        if (least[c] < delta) {
          delta = least[c];
          next = c;
        }
      }
      for (int c = 0; c <= n; ++c) {
        if (used[c]) {
          u[rowOf[c]] += delta;
          v[c] -= delta;
        } else {
          least[c] -= delta;
        }
      }
      column = next;
    } while (rowOf[column] != 0);
    do {
      const int before = previous[column];
      rowOf[column] = rowOf[before];
      column = before;
    } while (column != 0);
  }
  out.cost = 0;
  for (int c = 1; c <= n; ++c) {
    out.column[rowOf[c] - 1] = c - 1;
    out.cost += cost[rowOf[c] - 1][c - 1];
  }
  for (int i = 0; i < n; ++i) {
    out.u[i] = u[i + 1];
    out.v[i] = v[i + 1];
  }
  return out.cost < kForbiddenCost;
}

AssignmentSequence::AssignmentSequence(const CostMatrix& cost, int n) : n_(n) {
  Node root{cost, 0, {}, {}};
  std::iota(root.order.begin(), root.order.begin() + n, 0);
  Push(root);
}

void AssignmentSequence::Push(Node node) {
  if (SolveAssignment(node.cost, n_, node.solution)) queue_.push(std::move(node));
}

double AssignmentSequence::NextCost() const {
  return queue_.empty() ? kForbiddenCost : queue_.top().solution.cost;
}

bool AssignmentSequence::Next(Assignment& out) {
  if (queue_.empty()) return false;
  const Node node = queue_.top();
  queue_.pop();
  out = node.solution;
  // Split the rest of this node's space: child k keeps the first k free rows' columns and
  // forbids the next one's.
  Node child = node;
  for (int k = node.fixedRows; k + 1 < n_; ++k) {
    const int row = node.order[k];
    const int column = node.solution.column[row];
    Node excluded = child;
    excluded.cost[row][column] = kForbiddenCost;
    Push(std::move(excluded));
    // Force the pair in `child` for the next children.
    for (int c = 0; c < n_; ++c) {
      if (c != column) child.cost[row][c] = kForbiddenCost;
    }
    for (int r = 0; r < n_; ++r) {
      if (r != row) child.cost[r][column] = kForbiddenCost;
    }
    child.fixedRows = k + 1;
  }
  return true;
}
