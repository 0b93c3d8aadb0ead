#pragma once
// The render data model at once. Nothing here draws: the front end reads it after a frame.
#include "engine/Render/Camera.h"
#include "engine/Render/Frustum.h"
#include "engine/Render/Light.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/RenderSettings.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/Texture2D.h"
