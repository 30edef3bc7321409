// The picture modules of the generator: one function per picture file or family, each writing into gfx/.
#pragma once

#include <cairo.h>

#include <string>

// Each returns false when a picture could not be drawn or written (the message is on stderr).
bool GenerateLauncherPicture(const std::string& gfxDir);   // launcher.png
bool GenerateSelectPicture(const std::string& gfxDir);     // select.jpg
bool GenerateMainPicture(const std::string& gfxDir);       // main.jpg
bool GenerateMain2Picture(const std::string& gfxDir);      // main2.jpg
bool GenerateMatchPicture(const std::string& gfxDir);      // match.jpg
bool GenerateSpritePictures(const std::string& gfxDir);    // gloves.png, ball.png, the pointers, logo.tga
bool GenerateScenePictures(const std::string& gfxDir);     // gface1..9.jpg, tv.jpg, office.jpg, endofcareer.jpg

// Draws main2.jpg's screens onto a 1024x1024 canvas as that picture holds them: the shared header and
// the training, statistics and contract bodies. main.jpg's lit buttons and title pictures for those
// screens start from these pixels, the places they are drawn over.
void DrawMain2Bodies(cairo_t* cr);

// Draws the training screen's six scenes into main.jpg at their places (pictures_training.cpp).
void DrawTrainingPictures(cairo_t* cr);
