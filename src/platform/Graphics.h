#pragma once

#include "platform/Images.h"
#include "platform/Renderer.h"
#include "platform/Typefaces.h"
