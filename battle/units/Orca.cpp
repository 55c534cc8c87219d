#include "battle/units/Orca.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace orca {

namespace {

constexpr float kEpsilon = 0.00001f;
constexpr std::size_t kLeafSize = 10;

// A found neighbour is its squared distance's bits above its index: for the squared distances
// of finite points (never negative, never NaN) the keys' order is the (distance, index) order.
float DistanceOf(uint64_t key) { return std::bit_cast<float>(static_cast<uint32_t>(key >> 32)); }

// The (distance, index) order compared as floats, for the distances a point off the plane
// (infinite or NaN) gives.
bool Before(uint64_t a, uint64_t b) {
    const float da = DistanceOf(a), db = DistanceOf(b);
    return da < db || (da == db && static_cast<uint32_t>(a) < static_cast<uint32_t>(b));
}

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
    const std::size_t n = agents.size();
    order_.resize(n);
    xs_.resize(n);
    ys_.resize(n);
    finite_ = true;
    for (std::size_t i = 0; i < n; ++i) {
        order_[i] = static_cast<uint32_t>(i);
        xs_[i] = agents[i].position.x;
        ys_[i] = agents[i].position.y;
        finite_ = finite_ && std::isfinite(xs_[i]) && std::isfinite(ys_[i]);
    }
    tree_.resize(n == 0 ? 0 : 2 * n - 1);
    pending_.resize(tree_.size() + 1);
    float box[4];
    if (n > 0) BuildRecursive(0, static_cast<uint32_t>(n), 0, box);
}

void Simulator::BuildRecursive(uint32_t begin, uint32_t end, uint32_t node, float box[4]) {
    float* xs = xs_.data();
    float* ys = ys_.data();
    float minX = xs[begin], maxX = minX, minY = ys[begin], maxY = minY;
    bool stacked = true;
    for (uint32_t i = begin + 1; i < end; ++i) {
        minX = std::min(minX, xs[i]);
        maxX = std::max(maxX, xs[i]);
        minY = std::min(minY, ys[i]);
        maxY = std::max(maxY, ys[i]);
        stacked &= xs[i] == xs[begin] && ys[i] == ys[begin];
    }
    box[0] = minX;
    box[1] = maxX;
    box[2] = minY;
    box[3] = maxY;
    Node& n = tree_[node];
    n.begin = begin;
    n.end = end;
    n.left = 0;
    if (end - begin <= kLeafSize) return;
    if (stacked) {
        // Agents on one spot would split into a chain, one agent a level, visited from its
        // last leaf back to the first agent: one leaf scanned in that order finds the same.
        std::reverse(order_.begin() + begin, order_.begin() + (end - kLeafSize));
        std::rotate(order_.begin() + begin, order_.begin() + (end - kLeafSize), order_.begin() + end);
        return;
    }
    const bool vertical = maxX - minX > maxY - minY;
    const float split = 0.5f * (vertical ? maxX + minX : maxY + minY);
    const float* axis = vertical ? xs : ys;
    uint32_t left = begin, right = end;
    while (left < right) {
        while (left < right && axis[left] < split) ++left;
        while (right > left && axis[right - 1] >= split) --right;
        if (left < right) {
            std::swap(order_[left], order_[right - 1]);
            std::swap(xs[left], xs[right - 1]);
            std::swap(ys[left], ys[right - 1]);
            ++left;
            --right;
        }
    }
    uint32_t leftSize = left - begin;
    if (leftSize == 0) {
        ++leftSize;
        ++left;
    }
    const uint32_t l = node + 1, r = node + 2 * leftSize;
    float lbox[4], rbox[4];
    BuildRecursive(begin, left, l, lbox);
    BuildRecursive(left, end, r, rbox);
    Node& parent = tree_[node];
    parent.left = l;
    parent.right = r;
    for (int c = 0; c < 2; ++c) {
        const float* b = c == 0 ? lbox : rbox;
        parent.minX[c] = b[0];
        parent.maxX[c] = b[1];
        parent.minY[c] = b[2];
        parent.maxY[c] = b[3];
    }
}

std::size_t Simulator::Query(Vec2 at, float rangeSq, uint32_t self, Found* best, int max) const {
    if (max <= 0 || tree_.empty()) return 0;
    return finite_ && std::isfinite(at.x) && std::isfinite(at.y) ? Search<true>(at, rangeSq, self, best, max)
                                                                 : Search<false>(at, rangeSq, self, best, max);
}

template <bool kFinite>
std::size_t Simulator::Search(Vec2 at, float range, uint32_t self, Found* best, int max) const {
    // Locals throughout: stores through `best` would make the compiler reload every member and
    // the range after each one.
    const uint32_t* order = order_.data();
    const float* xs = xs_.data();
    const float* ys = ys_.data();
    const Node* tree = tree_.data();
    const std::size_t limit = static_cast<std::size_t>(max);
    std::size_t count = 0;
    // Depth first, the nearer child first; a deferred child is tested against the range as it
    // stands when its turn comes (the order and the tests of the recursive form). The nearer
    // child is visited next without a trip through the stack.
    // A depth-first stack holds at most one entry per tree level and one more: BuildTree sizes
    // it to the node count.
    std::pair<uint32_t, float>* pending = pending_.data();
    std::size_t top = 0;
    uint32_t node = 0;
    for (;;) {
        const Node& n = tree[node];
        if (n.left == 0) {
            for (uint32_t i = n.begin; i < n.end; ++i) {
                const float dx = at.x - xs[i], dy = at.y - ys[i];
                const float dSq = dx * dx + dy * dy;
                if (dSq >= range) continue;
                const uint32_t other = order[i];
                if (other == self) continue;
                // Sorted by (distance, index): the entry goes after every smaller or equal one;
                // when full, the farthest falls out.
                const uint64_t key = static_cast<uint64_t>(std::bit_cast<uint32_t>(dSq)) << 32 | other;
                std::size_t k = count < limit ? count++ : count - 1;
                if constexpr (kFinite) {
                    // Without a branch to mispredict: the key passes along the entries, each place
                    // keeping the smaller.
                    uint64_t carry = key;
                    for (std::size_t j = 0; j < k; ++j) {
                        const uint64_t here = best[j];
                        const bool below = carry < here;
                        best[j] = below ? carry : here;
                        carry = below ? here : carry;
                    }
                    best[k] = carry;
                } else {
                    while (k > 0 && Before(key, best[k - 1])) {
                        best[k] = best[k - 1];
                        --k;
                    }
                    best[k] = key;
                }
                if (count == limit) range = DistanceOf(best[count - 1]);
            }
        } else {
            float dist[2];
            for (int c = 0; c < 2; ++c) {
                const float dx = std::max(0.0f, n.minX[c] - at.x) + std::max(0.0f, at.x - n.maxX[c]);
                const float dy = std::max(0.0f, n.minY[c] - at.y) + std::max(0.0f, at.y - n.maxY[c]);
                dist[c] = dx * dx + dy * dy;
            }
            const bool leftFirst = dist[0] < dist[1];
            const float dFirst = leftFirst ? dist[0] : dist[1], dSecond = leftFirst ? dist[1] : dist[0];
            // The second waits on the stack until the first's subtree is done; a child already
            // out of range stays out (the range only shrinks).
            if (dSecond < range) pending[top++] = {leftFirst ? n.right : n.left, dSecond};
            if (dFirst < range) {
                node = leftFirst ? n.left : n.right;
                continue;
            }
        }
        for (;;) {
            if (top == 0) return count;
            const auto [next, distSq] = pending[--top];
            if (!(distSq >= range)) {
                node = next;
                break;
            }
        }
    }
}

std::vector<std::size_t> Simulator::Neighbours(Vec2 at, float range, int max) const {
    std::vector<uint64_t> found(static_cast<std::size_t>(std::max(max, 0)));
    const std::size_t count = Query(at, range * range, std::numeric_limits<uint32_t>::max(), found.data(), max);
    std::vector<std::size_t> out;
    for (std::size_t k = 0; k < count; ++k) out.push_back(static_cast<uint32_t>(found[k]));
    return out;
}

Vec2 Simulator::NewVelocity(const std::vector<Agent>& all, std::size_t i) {
    const Agent& a = all[i];
    if (!a.avoid)
        return AbsSq(a.prefVelocity) > a.maxSpeed * a.maxSpeed ? Normalized(a.prefVelocity) * a.maxSpeed
                                                               : a.prefVelocity;
    // Buffers reused across agents and steps: a step allocates nothing once warm.
    if (a.maxNeighbors > 0 && found_.size() < static_cast<std::size_t>(a.maxNeighbors))
        found_.resize(static_cast<std::size_t>(a.maxNeighbors));
    const std::size_t count =
        Query(a.position, a.neighborDist * a.neighborDist, static_cast<uint32_t>(i), found_.data(), a.maxNeighbors);
    std::vector<Line>& lines = lines_;
    lines.clear();
    const float invTimeHorizon = 1.0f / a.timeHorizon;
    for (std::size_t k = 0; k < count; ++k) {
        const Agent& other = all[static_cast<uint32_t>(found_[k])];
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
            const Vec2 w = relativeVelocity - relativePosition * invTimeStep_;
            const float wLength = std::sqrt(AbsSq(w));
            const Vec2 unitW = wLength > kEpsilon ? w / wLength : Vec2{1, 0};
            line.direction = {unitW.y, -unitW.x};
            u = unitW * (combinedRadius * invTimeStep_ - wLength);
        }
        line.point = a.velocity + u * 0.5f;
        lines.push_back(line);
    }
    Vec2 result;
    const std::size_t failed = LinearProgram2(lines, a.maxSpeed, a.prefVelocity, false, result);
    if (failed < lines.size()) LinearProgram3(lines, failed, a.maxSpeed, result, projected_);
    return result;
}

void Simulator::Step(float dt) {
    invTimeStep_ = 1.0f / std::max(dt, kEpsilon);
    timeStep_ = dt;
    held_.clear();
    if (std::any_of(agents.begin(), agents.end(), [](const Agent& a) { return a.idle; })) held_ = agents;
    BuildTree();
    // Neighbours one after another: their queries walk the same paths of the tree.
    for (std::size_t k = 0; k < agents.size(); ++k)
        if (Agent& a = agents[order_[k]]; !a.idle) a.newVelocity = NewVelocity(agents, order_[k]);
    for (Agent& a : agents) {
        if (a.idle) continue;
        a.velocity = a.newVelocity;
        a.position = a.position + a.velocity * timeStep_;
    }
}

void Simulator::Settle(std::size_t i) {
    // The tree is still the one the step built over the held agents' places.
    if (i >= held_.size() || i >= agents.size() || !held_[i].idle) return;
    held_[i].idle = false;
    Agent& a = agents[i];
    a.newVelocity = NewVelocity(held_, i);
    a.velocity = a.newVelocity;
    a.position = held_[i].position + a.velocity * timeStep_;
}

}  // namespace orca
