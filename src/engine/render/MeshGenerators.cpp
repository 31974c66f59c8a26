/*
 * Turns a MeshShape into vertices and triangles, with one build function per shape. Each function
 * hands its vertices to the MeshBuilder in a fixed order and then joins them by index arithmetic,
 * so the order of the vertex calls is part of the layout. The plane, sphere and arc count their
 * indices from 0 and need an empty builder, while ring, cap and band work from the index of their
 * own first vertex. Values are used unchecked here, because makeMesh checks them before it calls a
 * generator.
 */
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

#include "engine/render/MeshBuilder.h"

namespace eng::detail {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// Angle in radians of step i of n around a full circle: turn(6, 24) is a quarter turn, about
// 1.571. n must not be 0.
float turn(int i, int n) {
    return 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
}
float frac(int i, int n) {
    return static_cast<float>(i) / static_cast<float>(n);
}

// A ring of vertices around the y axis at height y, the last one on the first (for the seam
// of the texture).
std::uint32_t ring(MeshBuilder& b, int segments, float radius, float y, float v,
                   glm::vec3 (*normalAt)(float)) {
    // Only the first index is kept, as the others follow it one by one: step s sits at first + s.
    std::uint32_t first = 0;
    for (int s = 0; s <= segments; ++s) {
        const float a = turn(s, segments);
        const auto i =
            b.vertex({radius * std::cos(a), y, radius * std::sin(a)}, normalAt(a), {frac(s, segments), v});
        if (s == 0) first = i;
    }
    return first;
}

// A flat round cap in the x-z plane at height y, facing up or down.
void cap(MeshBuilder& b, int segments, float radius, float y, float facing) {
    const glm::vec3 n(0, facing, 0);
    // The centre goes in first, so rim vertex s is centre + 1 + s. The rim has its own vertices,
    // since those of a side wall carry outward normals and would shade the cap as if it were
    // rounded.
    const auto centre = b.vertex({0, y, 0}, n, {0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
        const float a = turn(s, segments);
        const float c = std::cos(a), sn = std::sin(a);
        b.vertex({radius * c, y, radius * sn}, n, {0.5f + 0.5f * c, 0.5f + 0.5f * sn});
    }
    // One corner order serves caps facing up and down, because triangle() swaps corners to agree
    // with the normals.
    for (int s = 0; s < segments; ++s)
        b.triangle(centre, centre + 1 + static_cast<std::uint32_t>(s),
                   centre + 2 + static_cast<std::uint32_t>(s));
}

// A flat band from r0 to r1 in the x-y plane, facing -z, in one colour; r0 = 0 makes a disc.
void band(MeshBuilder& b, int segments, float r0, float r1, float outer, glm::vec4 colour) {
    const glm::vec3 n(0, 0, -1);
    // Dividing by outer instead of the band's own r1 gives all bands of a face one common mapping.
    // With outer 0.5, a point at radius 0.25 along +x gets u = 0.5 + 0.5 * 0.25 / 0.5 = 0.75.
    auto uv = [&](float c, float s, float r) {
        return glm::vec2(0.5f + 0.5f * c * r / outer, 0.5f + 0.5f * s * r / outer);
    };
    std::uint32_t inner = 0;
    if (r0 <= 0) inner = b.vertex({0, 0, 0}, n, {0.5f, 0.5f}, colour);
    std::uint32_t start = 0;
    for (int s = 0; s <= segments; ++s) {
        const float a = turn(s, segments);
        const float c = std::cos(a), sn = std::sin(a);
        // With a hole, outer and inner vertices alternate: step s has its outer one at start + 2s
        // and its inner one right after. A disc has only outer ones, at start + s.
        const auto o = b.vertex({r1 * c, r1 * sn, 0}, n, uv(c, sn, r1), colour);
        if (s == 0) start = o;
        if (r0 > 0) b.vertex({r0 * c, r0 * sn, 0}, n, uv(c, sn, r0), colour);
    }
    for (int s = 0; s < segments; ++s) {
        if (r0 <= 0) {
            b.triangle(inner, start + static_cast<std::uint32_t>(s),
                       start + static_cast<std::uint32_t>(s) + 1);
        } else {
            const auto o0 = start + 2 * static_cast<std::uint32_t>(s);
            b.quad(o0 + 1, o0, o0 + 2, o0 + 3);
        }
    }
}
}  // namespace

// Gives each face four vertices of its own, because a corner shared between faces could hold only
// one normal.
void buildBox(MeshBuilder& b, const MeshShape& s) {
    const glm::vec3 h = s.size * 0.5f;
    struct Face {
        glm::vec3 normal, up;
    };
    const Face faces[] = {{{1, 0, 0}, {0, 1, 0}},  {{-1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}},
                          {{0, -1, 0}, {0, 0, 1}}, {{0, 0, 1}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}}};
    for (const Face& f : faces) {
        const glm::vec3 side = glm::cross(f.up, f.normal);
        // Multiplying by a unit axis picks out one half edge. For size (2, 4, 6), h is (1, 2, 3),
        // and the +x face has c = (1, 0, 0), u = (0, 0, -3) and v = (0, 2, 0).
        const glm::vec3 c = f.normal * h, u = side * h, v = f.up * h;
        const auto a = b.vertex(c - u - v, f.normal, {0, 0});
        b.vertex(c + u - v, f.normal, {1, 0});
        b.vertex(c + u + v, f.normal, {1, 1});
        b.vertex(c - u + v, f.normal, {0, 1});
        b.quad(a, a + 1, a + 2, a + 3);
    }
}

void buildPlane(MeshBuilder& b, const MeshShape& s) {
    const int n = s.segments;
    // n cells need n + 1 vertices a side, so vertex (i, j) has index j * row + i.
    const std::uint32_t row = static_cast<std::uint32_t>(n) + 1;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            const float u = frac(i, n), v = frac(j, n);
            b.vertex({(u - 0.5f) * s.size.x, 0, (v - 0.5f) * s.size.z}, {0, 1, 0}, {u, v});
        }
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(n); ++j)
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(n); ++i) {
            const auto a = j * row + i;
            b.quad(a, a + 1, a + row + 1, a + row);
        }
}

void buildSphere(MeshBuilder& b, const MeshShape& s) {
    const int around = s.segments;
    // 24 segments give 12 rings. The floor of 2 matters for 3 segments, where the division gives 1
    // and both rows would lie at the poles, leaving no body.
    const int rings = std::max(2, s.segments / 2);
    const std::uint32_t row = static_cast<std::uint32_t>(around) + 1;
    for (int r = 0; r <= rings; ++r) {
        const float polar = kPi * frac(r, rings);
        for (int i = 0; i <= around; ++i) {
            const float a = turn(i, around);
            // On a unit sphere position and normal are the same vector, so n serves as both once
            // scaled by the radius. The rows at the poles shrink to a point but keep one vertex
            // per column, each with its own u.
            const glm::vec3 n(std::sin(polar) * std::cos(a), std::cos(polar), std::sin(polar) * std::sin(a));
            b.vertex(n * s.radius, n, {frac(i, around), 1 - frac(r, rings)});
        }
    }
    for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r)
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(around); ++i) {
            const auto a = r * row + i;
            b.quad(a, a + 1, a + row + 1, a + row);
        }
}

void buildCylinder(MeshBuilder& b, const MeshShape& s) {
    const float h = s.height * 0.5f;
    auto outward = [](float a) { return glm::vec3(std::cos(a), 0, std::sin(a)); };
    // Both rings use the same steps, so equal offsets from bottom and top lie straight above each
    // other.
    const auto bottom = ring(b, s.segments, s.radius, -h, 0, outward);
    const auto top = ring(b, s.segments, s.radius, h, 1, outward);
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(s.segments); ++i)
        b.quad(bottom + i, bottom + i + 1, top + i + 1, top + i);
    cap(b, s.segments, s.radius, h, 1);
    cap(b, s.segments, s.radius, -h, -1);
}

void buildDisc(MeshBuilder& b, const MeshShape& s) {
    band(b, s.segments, 0, s.radius, s.radius, {1, 1, 1, 1});
}

void buildCone(MeshBuilder& b, const MeshShape& s) {
    const float h = s.height * 0.5f;
    // The side normal (cos a, radius / height, sin a) is at right angles to the line from base to
    // tip. With radius 0.5 and height 1 it is (1, 0.5, 0) at angle 0, before normalizing. The
    // height must not be 0.
    const float slope = s.radius / s.height;  // how far the side leans, as its normal sees it
    std::uint32_t first = 0;
    for (int i = 0; i <= s.segments; ++i) {
        const float a = turn(i, s.segments);
        // The tip has no single normal, so each segment gets its own tip vertex with the normal of
        // its middle: i + 0.5 steps, written as 2i + 1 of 2n to stay in integers.
        const float mid = turn(2 * i + 1, 2 * s.segments);
        const glm::vec3 n = glm::normalize(glm::vec3(std::cos(a), slope, std::sin(a)));
        const glm::vec3 tipNormal = glm::normalize(glm::vec3(std::cos(mid), slope, std::sin(mid)));
        const auto v =
            b.vertex({s.radius * std::cos(a), -h, s.radius * std::sin(a)}, n, {frac(i, s.segments), 0});
        b.vertex({0, h, 0}, tipNormal, {frac(i, s.segments), 1});
        if (i == 0) first = v;
    }
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(s.segments); ++i)
        b.triangle(first + 2 * i, first + 2 * i + 1, first + 2 * i + 2);
    cap(b, s.segments, s.radius, -h, -1);
}

void buildTarget(MeshBuilder& b, const MeshShape& s) {
    const auto& colours = s.colors.empty() ? standardTargetColors() : s.colors;
    const int n = static_cast<int>(colours.size());
    // Band k runs from k/n to (k + 1)/n of the radius: ten colours on radius 0.5 make rings 0.05
    // wide. The first starts at 0 and so becomes a disc.
    for (int k = 0; k < n; ++k)
        band(b, s.segments, s.radius * frac(k, n), s.radius * frac(k + 1, n), s.radius,
             colours[static_cast<std::size_t>(k)]);
}

void buildArc(MeshBuilder& b, const MeshShape& s) {
    constexpr int kAround = 10;
    // Half the angle, in radians: 90 degrees give pi / 4, so theta runs from -pi / 4 to pi / 4.
    const float half = s.angle * kPi / 360;
    const int along = s.segments;
    for (int i = 0; i <= along; ++i) {
        const float t = frac(i, along) * 2 - 1;  // -1 at one tip, 1 at the other
        const float theta = t * half;
        const glm::vec3 radial(std::cos(theta), std::sin(theta), 0);
        // Taking the radius off x moves the middle of the arc to the origin. With radius 0.5 and
        // 90 degrees the tips lie near (-0.146, ±0.354).
        const glm::vec3 centre = s.radius * radial - glm::vec3(s.radius, 0, 0);
        const float thick = s.thickness * (1 - 0.45f * t * t);
        for (int j = 0; j <= kAround; ++j) {
            const float psi = turn(j, kAround);
            // The tube's cross-section is spanned by the radial direction and z, both at right
            // angles to the arc, so n is already of unit length.
            const glm::vec3 n = std::cos(psi) * radial + std::sin(psi) * glm::vec3(0, 0, 1);
            b.vertex(centre + thick * n, n, {frac(j, kAround), frac(i, along)});
        }
    }
    const std::uint32_t row = kAround + 1;
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(along); ++i)
        for (std::uint32_t j = 0; j < kAround; ++j) {
            const auto a = i * row + j;
            b.quad(a, a + 1, a + row + 1, a + row);
        }
    // The tips are closed with a small fan each, facing along the arc.
    for (int end = 0; end < 2; ++end) {
        const float theta = end == 0 ? -half : half;
        // The derivative of the arc points towards growing theta, which leads into the tube at the
        // first tip, hence the change of sign there.
        const glm::vec3 tangent = glm::vec3(-std::sin(theta), std::cos(theta), 0) * (end == 0 ? -1.0f : 1.0f);
        const glm::vec3 radial(std::cos(theta), std::sin(theta), 0);
        const glm::vec3 centre = s.radius * radial - glm::vec3(s.radius, 0, 0);
        // Must equal the tube's thickness at t = ±1, which is 1 - 0.45 = 0.55 of the full value,
        // or the fan would not meet the tube's edge.
        const float thick = s.thickness * 0.55f;
        const auto c = b.vertex(centre, tangent, {0.5f, 0.5f});
        for (int j = 0; j <= kAround; ++j) {
            const float psi = turn(j, kAround);
            const glm::vec3 d = std::cos(psi) * radial + std::sin(psi) * glm::vec3(0, 0, 1);
            b.vertex(centre + thick * d, tangent, {0.5f + 0.5f * std::cos(psi), 0.5f + 0.5f * std::sin(psi)});
        }
        for (std::uint32_t j = 0; j < kAround; ++j)
            b.triangle(c, c + 1 + j, c + 2 + j);
    }
}

}  // namespace eng::detail
