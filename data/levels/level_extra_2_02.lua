
lea_amount = 1;

lea_1	=	{
pos				=	{ 512, 384 };
extra_amount	=	0;
el		=	{
{ id = 10; pos = {6,3}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 100; pos = {6,3}; add = 1; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {6,4}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 100; pos = {6,4}; add = 1; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {6,5}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 100; pos = {6,5}; add = 3; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {6,6}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 100; pos = {6,6}; add = 3; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {6,7}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 100; pos = {6,7}; add = 3; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {7,3}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 100; pos = {7,3}; add = 3; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {7,4}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 100; pos = {7,4}; add = 2; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {7,5}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 100; pos = {7,5}; add = 2; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {7,6}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 100; pos = {7,6}; add = 1; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {7,7}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 100; pos = {7,7}; add = 3; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {8,3}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 100; pos = {8,3}; add = 3; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {8,4}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 205; pos = {8,4}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {8,5}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 100; pos = {8,5}; add = 2; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {8,6}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 100; pos = {8,6}; add = 1; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {8,7}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 100; pos = {8,7}; add = 2; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {9,3}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 100; pos = {9,3}; add = 1; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {9,4}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 100; pos = {9,4}; add = 3; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {9,5}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 100; pos = {9,5}; add = 3; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {9,6}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 100; pos = {9,6}; add = 2; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {9,7}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 100; pos = {9,7}; add = 1; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {10,3}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 100; pos = {10,3}; add = 3; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {10,4}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 100; pos = {10,4}; add = 2; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {10,5}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 100; pos = {10,5}; add = 1; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {10,6}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 100; pos = {10,6}; add = 1; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 10; pos = {10,7}; add = 0; num = 0; skin = 0; flag = {0,0}; extra = 0; },
{ id = 100; pos = {10,7}; add = 2; num = 0; skin = 0; flag = {0,0}; extra = 0; },
};

};


