// The loading screen: a canvas above every other, hidden until a load fades it in.
#pragma once

class LoadingManager;

LoadingManager& BuildLoadingScreen();
