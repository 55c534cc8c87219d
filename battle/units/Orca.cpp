#include "battle/units/Orca.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orca {

namespace {

constexpr float kEpsilon = 0.00001f;
constexpr std::size_t kLeafSize = 10;

Vec2 Normalized(Vec2 v) {
    const float len = std::sqrt(AbsSq(v));
    return len > kEpsilon ? v / len : Vec2{};
}

// The optimum on line `lineNo` within the speed disc and the earlier lines' half-planes.
bool LinearProgram1(const std::vector<Line>& lines, std::size_t lineNo, float radius, Vec2 optVelocity,
                    bool directionOpt, Vec2& result) {
    const float dotProduct = lines[lineNo].point * lines[lineNo].direction;
    const float discriminant = dotProduct * dotProduct + radius * radius - AbsSq(lines[lineNo].point);
    if (discriminant < 0) return false;
    const float sqrtDiscriminant = std::sqrt(discriminant);
    float tLeft = -dotProduct - sqrtDiscriminant;
    float tRight = -dotProduct + sqrtDiscriminant;
    for (std::size_t i = 0; i < lineNo; ++i) {
        const float denominator = Det(lines[lineNo].direction, lines[i].direction);
        const float numerator = Det(lines[i].direction, lines[lineNo].point - lines[i].point);
        if (std::fabs(denominator) <= kEpsilon) {
            if (numerator < 0) return false;
            continue;
        }
        const float t = numerator / denominator;
        if (denominator >= 0) tRight = std::min(tRight, t);
        else tLeft = std::max(tLeft, t);
        if (tLeft > tRight) return false;
    }
    if (directionOpt) {
        result = lines[lineNo].point + lines[lineNo].direction * (optVelocity * lines[lineNo].direction > 0 ? tRight : tLeft);
    } else {
        const float t = lines[lineNo].direction * (optVelocity - lines[lineNo].point);
        result = lines[lineNo].point + lines[lineNo].direction * std::clamp(t, tLeft, tRight);
    }
    return true;
}

// Returns the number of lines satisfied (lines.size() on success).
std::size_t LinearProgram2(const std::vector<Line>& lines, float radius, Vec2 optVelocity, bool directionOpt,
                           Vec2& result) {
    if (directionOpt) result = optVelocity * radius;
    else if (AbsSq(optVelocity) > radius * radius) result = Normalized(optVelocity) * radius;
    else result = optVelocity;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (Det(lines[i].direction, lines[i].point - result) > 0) {
            const Vec2 before = result;
            if (!LinearProgram1(lines, i, radius, optVelocity, directionOpt, result)) {
                result = before;
                return i;
            }
        }
    }
    return lines.size();
}

// `projected` is scratch space, reused so that a dense crowd allocates nothing per step.
void LinearProgram3(const std::vector<Line>& lines, std::size_t beginLine, float radius, Vec2& result,
                    std::vector<Line>& projected) {
    float distance = 0;
    for (std::size_t i = beginLine; i < lines.size(); ++i) {
        if (Det(lines[i].direction, lines[i].point - result) <= distance) continue;
        projected.clear();
        for (std::size_t j = 0; j < i; ++j) {
            Line line;
            const float determinant = Det(lines[i].direction, lines[j].direction);
            if (std::fabs(determinant) <= kEpsilon) {
                if (lines[i].direction * lines[j].direction > 0) continue;
                line.point = (lines[i].point + lines[j].point) * 0.5f;
            } else {
                line.point = lines[i].point +
                             lines[i].direction * (Det(lines[j].direction, lines[i].point - lines[j].point) / determinant);
            }
            line.direction = Normalized(lines[j].direction - lines[i].direction);
            projected.push_back(line);
        }
        const Vec2 before = result;
        const Vec2 opt{-lines[i].direction.y, lines[i].direction.x};
        if (LinearProgram2(projected, radius, opt, true, result) < projected.size()) result = before;
        distance = Det(lines[i].direction, lines[i].point - result);
    }
}

}  // namespace

void Simulator::BuildTree() {
    order_.resize(agents.size());
    points_.resize(agents.size());
    for (std::size_t i = 0; i < agents.size(); ++i) {
        order_[i] = static_cast<uint32_t>(i);
        points_[i] = agents[i].position;
    }
    tree_.assign(agents.empty() ? 0 : 2 * agents.size() - 1, Node{});
    pending_.resize(tree_.size() + 1);
    if (!agents.empty()) BuildRecursive(0, static_cast<uint32_t>(agents.size()), 0);
}

void Simulator::BuildRecursive(uint32_t begin, uint32_t end, uint32_t node) {
    Node& n = tree_[node];
    n.begin = begin;
    n.end = end;
    const Vec2 first = points_[begin];
    n.minX = n.maxX = first.x;
    n.minY = n.maxY = first.y;
    for (uint32_t i = begin + 1; i < end; ++i) {
        const Vec2 p = points_[i];
        n.minX = std::min(n.minX, p.x);
        n.maxX = std::max(n.maxX, p.x);
        n.minY = std::min(n.minY, p.y);
        n.maxY = std::max(n.maxY, p.y);
    }
    if (end - begin <= kLeafSize) return;
    const bool vertical = n.maxX - n.minX > n.maxY - n.minY;
    const float split = 0.5f * (vertical ? n.maxX + n.minX : n.maxY + n.minY);
    uint32_t left = begin, right = end;
    while (left < right) {
        while (left < right && (vertical ? points_[left].x : points_[left].y) < split) ++left;
        while (right > left && (vertical ? points_[right - 1].x : points_[right - 1].y) >= split) --right;
        if (left < right) {
            std::swap(order_[left], order_[right - 1]);
            std::swap(points_[left], points_[right - 1]);
            ++left;
            --right;
        }
    }
    uint32_t leftSize = left - begin;
    if (leftSize == 0) {
        ++leftSize;
        ++left;
    }
    tree_[node].left = node + 1;
    tree_[node].right = node + 2 * leftSize;
    BuildRecursive(begin, left, tree_[node].left);
    BuildRecursive(left, end, tree_[node].right);
}

void Simulator::Query(Vec2 at, float& rangeSq, uint32_t self, std::vector<std::pair<float, uint32_t>>& found,
                      int max) const {
    if (max <= 0 || tree_.empty()) return;
    // Locals throughout: stores through `found` and `rangeSq` would make the compiler reload
    // every member and the range after each one.
    const uint32_t* order = order_.data();
    const Vec2* points = points_.data();
    const Node* tree = tree_.data();
    const std::size_t limit = static_cast<std::size_t>(max);
    std::size_t count = found.size();
    found.resize(std::max(count, limit));
    std::pair<float, uint32_t>* best = found.data();
    float range = rangeSq;
    auto boxDistSq = [&at](const Node& b) {
        const float dx = std::max(0.0f, b.minX - at.x) + std::max(0.0f, at.x - b.maxX);
        const float dy = std::max(0.0f, b.minY - at.y) + std::max(0.0f, at.y - b.maxY);
        return dx * dx + dy * dy;
    };
    // Depth first, the nearer child first; a deferred child is tested against the range as it
    // stands when its turn comes (the order and the tests of the recursive form).
    // A depth-first stack holds at most one entry per tree level and one more: BuildTree sizes
    // it to the node count.
    std::pair<uint32_t, float>* pending = pending_.data();
    std::size_t top = 0;
    pending[top++] = {0, 0.0f};
    while (top > 0) {
        const auto [node, distSq] = pending[--top];
        if (distSq >= range && node != 0) continue;
        const Node& n = tree[node];
        if (n.end - n.begin <= kLeafSize) {
            for (uint32_t i = n.begin; i < n.end; ++i) {
                const Vec2 d = at - points[i];
                const float dSq = d * d;
                if (dSq >= range) continue;
                const uint32_t other = order[i];
                if (other == self) continue;
                // Sorted by (distance, index), the pair's order written out: the entry goes
                // after every smaller or equal one; when full, the farthest falls out.
                std::size_t k = count < limit ? count++ : count - 1;
                while (k > 0 && (dSq < best[k - 1].first || (dSq == best[k - 1].first && other < best[k - 1].second))) {
                    best[k] = best[k - 1];
                    --k;
                }
                best[k] = {dSq, other};
                if (count == limit) range = best[count - 1].first;
            }
            continue;
        }
        const float distLeft = boxDistSq(tree[n.left]);
        const float distRight = boxDistSq(tree[n.right]);
        const bool leftFirst = distLeft < distRight;
        const float dFirst = leftFirst ? distLeft : distRight, dSecond = leftFirst ? distRight : distLeft;
        // The second goes below the first on the stack, so it is taken after the first's subtree;
        // a child already out of range stays out (the range only shrinks).
        if (dSecond < range) pending[top++] = {leftFirst ? n.right : n.left, dSecond};
        if (dFirst < range) pending[top++] = {leftFirst ? n.left : n.right, dFirst};
    }
    found.resize(count);
    rangeSq = range;
}

std::vector<std::size_t> Simulator::Neighbours(Vec2 at, float range, int max) const {
    std::vector<std::pair<float, uint32_t>> found;
    float rangeSq = range * range;
    Query(at, rangeSq, std::numeric_limits<uint32_t>::max(), found, max);
    std::vector<std::size_t> out;
    for (const auto& f : found) out.push_back(f.second);
    return out;
}

void Simulator::ComputeVelocity(std::size_t i) {
    Agent& a = agents[i];
    if (!a.avoid) {
        a.newVelocity = AbsSq(a.prefVelocity) > a.maxSpeed * a.maxSpeed ? Normalized(a.prefVelocity) * a.maxSpeed
                                                                          : a.prefVelocity;
        return;
    }
    // Buffers reused across agents and steps: a step allocates nothing once warm.
    std::vector<std::pair<float, uint32_t>>& found = found_;
    found.clear();
    float rangeSq = a.neighborDist * a.neighborDist;
    Query(a.position, rangeSq, static_cast<uint32_t>(i), found, a.maxNeighbors);
    std::vector<Line>& lines = lines_;
    lines.clear();
    const float invTimeHorizon = 1.0f / a.timeHorizon;
    for (const auto& [distSq_, j] : found) {
        const Agent& other = agents[j];
        const Vec2 relativePosition = other.position - a.position;
        const Vec2 relativeVelocity = a.velocity - other.velocity;
        const float distSq = AbsSq(relativePosition);
        const float combinedRadius = a.radius + other.radius;
        const float combinedRadiusSq = combinedRadius * combinedRadius;
        Line line;
        Vec2 u;
        if (distSq > combinedRadiusSq) {
            const Vec2 w = relativeVelocity - relativePosition * invTimeHorizon;
            const float wLengthSq = AbsSq(w);
            const float dotProduct1 = w * relativePosition;
            if (dotProduct1 < 0 && dotProduct1 * dotProduct1 > combinedRadiusSq * wLengthSq) {
                const float wLength = std::sqrt(wLengthSq);
                const Vec2 unitW = wLength > kEpsilon ? w / wLength : Vec2{};
                line.direction = {unitW.y, -unitW.x};
                u = unitW * (combinedRadius * invTimeHorizon - wLength);
            } else {
                const float leg = std::sqrt(std::max(0.0f, distSq - combinedRadiusSq));
                if (Det(relativePosition, w) > 0) {
                    line.direction = Vec2{relativePosition.x * leg - relativePosition.y * combinedRadius,
                                          relativePosition.x * combinedRadius + relativePosition.y * leg} /
                                     distSq;
                } else {
                    line.direction = -(Vec2{relativePosition.x * leg + relativePosition.y * combinedRadius,
                                            -relativePosition.x * combinedRadius + relativePosition.y * leg} /
                                       distSq);
                }
                const float dotProduct2 = relativeVelocity * line.direction;
                u = line.direction * dotProduct2 - relativeVelocity;
            }
        } else {
            // Already overlapping: separate within one step.
            const float invTimeStep = 1.0f / std::max(step_, kEpsilon);
            const Vec2 w = relativeVelocity - relativePosition * invTimeStep;
            const float wLength = std::sqrt(AbsSq(w));
            const Vec2 unitW = wLength > kEpsilon ? w / wLength : Vec2{1, 0};
            line.direction = {unitW.y, -unitW.x};
            u = unitW * (combinedRadius * invTimeStep - wLength);
        }
        line.point = a.velocity + u * 0.5f;
        lines.push_back(line);
    }
    const std::size_t failed = LinearProgram2(lines, a.maxSpeed, a.prefVelocity, false, a.newVelocity);
    if (failed < lines.size()) LinearProgram3(lines, failed, a.maxSpeed, a.newVelocity, projected_);
}

void Simulator::Step(float dt) {
    step_ = dt;
    BuildTree();
    for (std::size_t i = 0; i < agents.size(); ++i) ComputeVelocity(i);
    for (Agent& a : agents) {
        a.velocity = a.newVelocity;
        a.position = a.position + a.velocity * dt;
    }
}

}  // namespace orca
