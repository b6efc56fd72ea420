/*
 * Takes the six clip planes from sums and differences of the matrix rows.
 */
#include "engine/render/cameras/Frustum.h"

namespace Engine {

Frustum::Frustum(const Mat4& m) {
    const Vec4 row0{m[0][0], m[1][0], m[2][0], m[3][0]};
    const Vec4 row1{m[0][1], m[1][1], m[2][1], m[3][1]};
    const Vec4 row2{m[0][2], m[1][2], m[2][2], m[3][2]};
    const Vec4 row3{m[0][3], m[1][3], m[2][3], m[3][3]};
    planes[0] = row3 + row0;
    planes[1] = row3 - row0;
    planes[2] = row3 + row1;
    planes[3] = row3 - row1;
    // Depth starts at 0 rather than -w, so the near plane is row2 alone.
    planes[4] = row2;
    planes[5] = row3 - row2;
    for (int i = 0; i < 6; ++i) spans[i] = glm::abs(Vec3(planes[i]));
}

}  // namespace Engine
