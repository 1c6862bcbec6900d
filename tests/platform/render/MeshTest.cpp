/*
 * Meshes are built, encoded, combined and damaged, and images are written and read back, all
 * without an engine or a screen. The mesh tests check which way triangles face, how round studs
 * are drawn and what the bounds include. The image tests check that pixels survive each format and
 * that row 0 is the bottom one.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Image.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/StudShape.h"
#include "platform/storage/DataNode.h"
#include "platform/storage/Resources.h"
#include "support/Pixels.h"

namespace kv {
namespace {

Mesh StuddedCube() {
    MeshBuilder builder;
    builder.Box({kZero, Vec3(0.5f)});
    // The stud goes to a sub-mesh of its own, so that combining can be seen to keep the two apart.
    builder.subMesh = 1;
    builder.Stud({0, 0.5f, 0}, kUp, 0.3f, 0.25f);
    return builder.Build();
}

// Holds for convex shapes with the given point strictly inside: each triangle's front must point
// away from it and agree with the vertex normal. A triangle without area gives 0 and fails.
void ExpectFacingOut(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& triangles, Vec3 inside) {
    ASSERT_FALSE(triangles.empty());
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const Vertex& a = vertices[triangles[i]];
        const Vec3 front =
            Cross(vertices[triangles[i + 1]].position - a.position, vertices[triangles[i + 2]].position - a.position);
        EXPECT_GT(Dot(front, a.position - inside), 0) << "triangle " << i / 3;
        EXPECT_GT(Dot(front, a.normal), 0) << "triangle " << i / 3;
    }
}

TEST(Mesh, EveryBuiltShapeFacesOutwards) {
    MeshBuilder builder;
    builder.Box({kZero, {1, 2, 3}});
    // The outline starts and ends at radius 0, so the shape is closed at top and bottom.
    builder.Lathe(std::vector<Vec2>{{0, 1}, {1, 1}, {1.2f, 0}, {1, -1}, {0, -1}}, 12);
    builder.Polygon(std::vector<Vec3>{{0, 1, 2}, {2, 1, 1}, {1, 1, -2}, {-1, 1, -2}, {-2, 1, 1}});
    const Mesh mesh = builder.Build();
    ExpectFacingOut(mesh.Vertices(), mesh.SubMeshes()[0].triangles, kZero);

    for (int detail = 0; detail < StudShape::kHidden; ++detail) {
        for (const Vec3 axis : {kUp, kBack, kRight}) {
            std::vector<Vertex> vertices;
            std::vector<std::uint32_t> triangles;
            StudShape::Append({kZero, axis, {0.3f, 0.25f}}, detail, vertices, triangles);
            // The point is moved a little along the axis, because one at the stud's foot would lie
            // on its boundary.
            ExpectFacingOut(vertices, triangles, axis * 0.01f);
        }
    }
}

// A mesh's detail follows from its first stud; a smaller one beside it, such as a wheel's bolt beside its hub, must
// still be as round as its own size on screen asks for, and no rounder than the first. A larger one keeps the first's.
// A thin one is drawn whenever the first is, and a long rod keeps the first's sides.
TEST(Mesh, ASmallerStudOfAMeshIsAsRoundAsItsOwnSizeAsks) {
    constexpr float kLead = 0.5f;
    for (const float ratio : {0.1f, 0.2f, 0.5f, 1.0f, 2.0f}) {
        const Vertex stud{kZero, kUp, {ratio * kLead, 0.1f}};
        const Vertex rod{kZero, kUp, {ratio * kLead, 3}};
        // From half a pixel to 400, five percent at a time.
        for (int step = 0; step < 137; ++step) {
            // 136 steps of five percent multiply the first half pixel by about 760.
            const float leadPixels = 0.5f * std::pow(1.05f, static_cast<float>(step));
            const int detail = StudShape::DetailFor(leadPixels);
            const int beside = StudShape::DetailBeside(detail, stud, kLead);
            const std::string where = fmt::format("{} of {} pixels", ratio, leadPixels);
            EXPECT_EQ(StudShape::DetailBeside(detail, rod, kLead), detail) << where;
            if (ratio > 1) {
                EXPECT_EQ(beside, detail) << where;
                continue;
            }
            // Details count from round to coarse, with kHidden last, so a smaller number means
            // rounder. At a ratio of 0.2 and 100 pixels, the stud must be at least as round as one
            // of 20 pixels.
            EXPECT_LE(beside, StudShape::DetailFor(ratio * leadPixels)) << where;
            EXPECT_GE(beside, detail) << where;
            EXPECT_EQ(beside == StudShape::kHidden, detail == StudShape::kHidden) << where;
        }
    }
    const int hub = StudShape::DetailFor(15);
    // The loop would also pass if the first stud's detail were simply returned. Here a bolt of a
    // fifth of the hub's size, 3 pixels to its 15, has to be strictly coarser.
    EXPECT_GT(StudShape::DetailBeside(hub, {kZero, kUp, {0.1f, 0.01f}}, kLead), hub);
}

TEST(Mesh, CornersKnowTheirDistanceToTheMarkedSidesOnly) {
    MeshBuilder builder;
    // The two low bits mark the sides x = 0 and y = 2. Corner 1 lies on both, while corner 3 at
    // (3, 0) is 3 from the first and 2 from the second.
    builder.Quad({0, 0, 0}, {0, 2, 0}, {3, 2, 0}, {3, 0, 0}, 0b0011);
    const Mesh mesh = builder.Build();
    EXPECT_EQ(mesh.Vertices()[1].edges, Vec4(0, 0, kNoEdge, kNoEdge));
    EXPECT_EQ(mesh.Vertices()[3].edges, Vec4(3, 2, kNoEdge, kNoEdge));
}

TEST(Mesh, StudsSurviveEncodingAndCombiningAndCountInTheBounds) {
    const std::shared_ptr<Mesh> cube = Mesh::Decode({"Cube", "mesh", StuddedCube().Encode()});
    // The second cube is turned so that its stud points along +x.
    const Mesh::Placed parts[] = {{cube.get()}, {cube.get(), PoseMatrix({4, 0, 0}, Euler(0, 0, -90))}};
    Mesh whole = Mesh::Combine(parts);
    ASSERT_EQ(whole.SubMeshes().size(), 2u);  // sub-meshes of the same number merge, others stay apart
    EXPECT_EQ(whole.SubMeshes()[0].triangles.size(), 2 * cube->SubMeshes()[0].triangles.size());
    EXPECT_TRUE(whole.SubMeshes()[0].studs.empty());
    EXPECT_EQ(whole.SubMeshes()[1].studs.size(), 2u);
    // Along x this is 4 + 0.5 + 0.25 for the turned stud, and along y 0.5 + 0.25 for the upright
    // one. Without studs the bounds would end at 4.5 and 0.5.
    EXPECT_LT(Distance(whole.LocalBounds().Max(), {4.75f, 0.75f, 0.5f}), 1e-4f);

    for (Vertex& vertex : whole.EditVertices()) vertex.position.y += 1;
    // The bounds have to follow the edited vertices, studs included: the box alone would give 1.5.
    EXPECT_NEAR(whole.LocalBounds().Max().y, 1.75f, 1e-4f);
}

TEST(Mesh, DamagedBytesAreRefused) {
    Bytes bytes = StuddedCube().Encode();
    EXPECT_THROW((void)Mesh::Decode({"Cut", "mesh", Bytes(bytes.begin(), bytes.end() - 1)}), DataError);
    // The length is right again, so only a check of the values themselves can refuse this.
    bytes.back() = 0xff;
    EXPECT_THROW((void)Mesh::Decode({"WildIndex", "mesh", bytes}), DataError);
}

TEST(Image, FilesKeepTheirPixelsAndTheirWayUp) {
    Image image(32, 32, {0, 0, 1});
    for (int i = 0; i < 32 * 16; ++i) image.SetPixel(i % 32, i / 32, {1, 0, 0});
    // JPEG loses detail, hence the tolerance and a pixel well inside the red half. PNG below has
    // to return every pixel exactly, even a half transparent one.
    EXPECT_TRUE(Shows(Image::Read(image.EncodeJpg()).value().Pixel(8, 2), {1, 0, 0}, 0.05f));
    image.SetPixel(3, 4, {0, 1, 0, 0.5f});
    EXPECT_EQ(Image::Read(image.EncodePng()), image);

    const auto drawing =
        Image::ReadSvg(ToBytes(R"(<svg width="8" height="8"><rect width="8" height="4" fill="red"/></svg>)"));
    // SVG counts downwards from the top, so its upper half has to land in the high rows.
    EXPECT_TRUE(Shows(drawing.value().Pixel(4, 6), {1, 0, 0}));
    EXPECT_EQ(drawing.value().Pixel(4, 1).a, 0);
}

TEST(Image, DamagedFilesGiveNothing) {
    const Bytes png = Image(8, 8, kWhite).EncodePng();
    EXPECT_FALSE(Image::Read({}));
    EXPECT_FALSE(Image::Read(ToBytes("no picture at all")));
    // Half a file still begins like a proper PNG, so the fault shows only further in.
    EXPECT_FALSE(Image::Read(ByteView(png).first(png.size() / 2)));
}

}  // namespace
}  // namespace kv
