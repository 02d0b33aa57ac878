// `rotix-cli render FILE OUT.png [--size N] [--drag A,B]...`: draws a cube file as the
// program shows it, in a square of N pixels (250 by default); drags are in pixels of the
// 250-pixel picture.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// args are the words after "render". Returns the exit status: 0 when the picture was
// written, 2 on a usage error, a refused cube file or a picture that cannot be saved.
int RunRender(const std::vector<std::string>& args, std::ostream& err);
