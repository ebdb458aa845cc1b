#pragma once
#include "design/Model.h"
#include "codegen/Generator.cpp"
