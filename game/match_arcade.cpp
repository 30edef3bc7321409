// match_arcade.cpp: the arcade save, the gloves steered with the mouse to meet the ball.
